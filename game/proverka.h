// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// The rule of the info-panel refresh: the deposit's yearly interest and the fortune, from the state.
void proverka(GameState& s);

// The refresh as every change of money, property, staff or health ends: the rule, then the panel.
inline void proverka(GameState& s, Effects& fx) {
    proverka(s);
    fx.refresh_panel(s);
}
