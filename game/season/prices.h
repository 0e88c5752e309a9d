#pragma once

#include <cstddef>
#include <string_view>

#include "game/effects.h"
#include "game/game_state.h"
#include "game/random_source.h"

// New prices for labour, buildings and possessions, drawn for the current year and written into the state;
// the buy/sell screen's price fields then show them.
void cennik(GameState& s, RandomSource& random, Effects& fx);

// The nineteen prices, by the names of their variables, in the order they are drawn.
inline constexpr std::size_t kPrices = 19;
std::string_view price_variable(std::size_t row);
// The price of row `row` in the state.
i32 price(const GameState& s, std::size_t row);
