// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

// The season's health drift: one die in twenty moves health a level, up with a doctor, down without.
void health_drift(GameState& s, RandomSource& random);
