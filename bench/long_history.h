// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"

// The season `i` of a long game: the cash swings round zero and the companies drift.
GameState drifting_season(int i);

// A history of `seasons` such seasons after the first.
void long_history(int seasons);
