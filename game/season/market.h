// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

// Moves the ten company values one season on: the random rise, the bad-news penalties, the difficulty
// drag and the windfall.
void cennikbirza(GameState& s, RandomSource& random);
