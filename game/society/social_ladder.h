// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// The social ladder: the two messages of the main screen and the lawyer's promotion attempt.
void show_position(const GameState& s, Effects& fx);
void show_credit_norm(const GameState& s, Effects& fx);
void promotion_attempt(GameState& s, Effects& fx);
