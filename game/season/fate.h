#pragma once

#include "game/outcome.h"

// The personal fate of a season: accidents to the deposit, the buildings and the staff.
void sluchai();

// The street incident, checked only while no guards are hired; a fatal beating ends the game.
Outcome pizdelka();

// The lifespan drift by health; dying at the lowest health ends the game.
Outcome proverkanadolgojitie();
