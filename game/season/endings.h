// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/effects.h"
#include "game/game_state.h"
#include "game/outcome.h"

// The game ends with a message: the message box now, the game-over screen once the turn has returned.
Outcome end_of_game(Effects& fx, Ending how, const std::string& text, const std::string& title);

// Death of old age once the age has reached the lifespan.
Outcome death_of_old_age(const GameState& s, Effects& fx);

// The road accident that no one survives at 121.
Outcome road_accident(const GameState& s, Effects& fx);

// The win test: the top position reached once and a fortune above 9999999 as last refreshed.
Outcome endgame(const GameState& s, Effects& fx);
