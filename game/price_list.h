// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "game/numeric.h"

// The nineteen prices of labour, staff, buildings and possessions, in the order they are drawn.
inline constexpr std::size_t kPrices = 19;
using PriceList = std::array<i32, kPrices>;
