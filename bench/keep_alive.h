// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"

// A long life and good health, so that no season of a benchmark's run ends the game.
inline void keep_alive(GameState& s) {
    s.vozrast = 30;
    s.dolgojitie = 30000;
    s.zdorovie = 0;
}
