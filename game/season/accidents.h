// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/random_source.h"

// The personal fate of a season: accidents to the deposit, the buildings and the staff.
void sluchai(GameState& s, RandomSource& random, Effects& fx);
