// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/ending.h"
#include "game/fame/hall_of_fame.h"

// The hall of fame in the player's data folder, and the game that ended last.
std::string hall_of_fame_path();

// The hall as its file holds it; a file that holds none is set aside and told on the screens.
HallOfFame read_hall_of_fame();

// The game that has just ended is summed up; unless the player left it, it is entered in the hall at
// once, before the game-over screen can end the program.
void remember_ended_game(Ending how);

// Enters the game that ended last, once.
void enter_ended_game();
