// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/effects.h"
#include "game/game_state.h"
#include "game/price_list.h"
#include "game/random_source.h"

// New prices for labour, buildings and possessions, drawn for the current year and written into the state;
// the buy/sell screen's price fields then show them.
void cennik(GameState& s, RandomSource& random, Effects& fx);

// The nineteen prices, by the names of their variables, in the order they are drawn.
std::string_view price_variable(std::size_t row);
// The state's prices in that order.
PriceList prices_of(const GameState& s);
