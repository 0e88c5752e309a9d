// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/game_state.h"

// The sum of the ten holdings' season dividends.
inline std::int64_t season_dividends(const GameState& s) {
    std::int64_t sum = 0;
    for (const Company& company : s.companies) sum += company.dahod;
    return sum;
}
