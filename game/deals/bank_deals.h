// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// The bank's four moves between cash and its two accounts, each by a fixed step.
void take_loan(GameState& s, i32 step, Effects& fx);
void repay_loan(GameState& s, i32 step, Effects& fx);
void deposit(GameState& s, i32 step, Effects& fx);
void withdraw(GameState& s, i32 step, Effects& fx);
