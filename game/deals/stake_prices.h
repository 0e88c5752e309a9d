// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// Derives every company's buy and sell price of one percent and the holding's dividend from its value.
void poroverkabirza(GameState& s);

// The derivation as the game runs it, after which the exchange screen's fifty fields show the companies.
inline void poroverkabirza(GameState& s, Effects& fx) {
    poroverkabirza(s);
    fx.show_exchange(s);
}
