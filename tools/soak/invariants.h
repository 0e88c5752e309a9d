// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/history.h"

// What must hold of the state between two operations of the player. `dividend_slack` is the number of
// one-percent stake sales so far: each may leave the season income a rounded dollar away from the sum of
// its parts. `refreshed` says that the interest and the fortune are as the last refresh left them for the
// current money (a casino visit hands the cash back without a refresh).
std::vector<std::string> broken_invariants(const GameState& s, long dividend_slack, bool refreshed);

// The season income less the building incomes and the dividends: zero but for the stake sales' roundings.
long income_drift(const GameState& s);

// The statement of the season that ended with snapshot `i`: every move of money booked on a line, so that
// the cash, the deposit and the loan each add up from start to end with nothing left over.
std::vector<std::string> broken_statement(const History& history, std::size_t i);
