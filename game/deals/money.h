// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/numeric.h"

// Money sums of the trading screens: taken wide, stored back within i32.
inline i32 sum(std::int64_t a, std::int64_t b) {
    return saturate<i32>(a + b);
}
inline i32 rounded(double x) {
    return saturate_round<i32>(x);
}

// The cash, deposit and loan before a deal: afterwards the cash's change is booked on the deal's line, and
// the deposit's and the loan's changes on the player's steps beside the cash.
class Moved {
  public:
    explicit Moved(const GameState& s) : nalichnie_(s.nalichnie), bank_(s.bank), kredit_(s.kredit) {}
    void book(GameState& s, std::int64_t Bookings::*line) const {
        s.bookings.*line += std::int64_t{s.nalichnie} - nalichnie_;
        s.bookings.bankshagi += std::int64_t{s.bank} - bank_;
        s.bookings.kreditshagi += std::int64_t{s.kredit} - kredit_;
    }

  private:
    i32 nalichnie_;
    i32 bank_;
    i32 kredit_;
};
