// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/history.h"

// The season's money at a glance, as the report shows it beside its news: the cash at the season's start
// and at its end, and each line of the season's statement that moved, in the statement's order and under
// its captions, as far as the season has booked it when the report is shown.
struct MoneyLine {
    std::string caption;
    std::int64_t amount = 0;
};

// At most the cash's start and end, the rest, and every booked line but the player's own steps at the
// deposit and the loan.
inline constexpr std::size_t kMostMoneyLines = 24;

std::vector<MoneyLine> season_money(const History& history, const GameState& s);
