// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// Hiring and dismissing staff and workers on the buy/sell screen. A dismissal of staff is the player's
// click on its box, and an accident's loss of a staff member.
void hire_staff(GameState& s, StaffIndex kind, Effects& fx);
void dismiss_staff(GameState& s, StaffIndex kind, Effects& fx);
void hire_worker(GameState& s, Effects& fx);
void dismiss_worker(GameState& s, Effects& fx);
