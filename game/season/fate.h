#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/outcome.h"
#include "game/random_source.h"

// The personal fate of a season: accidents to the deposit, the buildings and the staff.
void sluchai(GameState& s, RandomSource& random, Effects& fx);

// The street incident, checked only while no guards are hired; a fatal beating ends the game.
Outcome pizdelka(GameState& s, RandomSource& random, Effects& fx);

// The lifespan drift by health; dying at the lowest health ends the game.
Outcome proverkanadolgojitie(GameState& s, RandomSource& random, Effects& fx);
