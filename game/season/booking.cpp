// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/booking.h"

void minusdohod(GameState& s) {
    s.dohod = saturate<i32>(s.dohod - season_dividends(s));
}

void plusdohod(GameState& s) {
    s.dohod = saturate<i32>(s.dohod + season_dividends(s));
}

// Cash held at the edge of its range shows in the expenses, so that the lines still add up.
void book_cash(GameState& s) {
    const i32 before = s.nalichnie;
    const std::int64_t dividends = season_dividends(s);
    s.nalichnie = saturate<i32>(std::int64_t{s.nalichnie} + s.dohod - s.rashod + dividends);
    s.bookings.dohod += s.dohod;
    s.bookings.dividendy += dividends;
    s.bookings.rashod += std::int64_t{s.nalichnie} - before - s.dohod - dividends;
}

void grow_loan(GameState& s) {
    const i32 before = s.kredit;
    s.kredit = saturate_round<i32>(s.kredit + static_cast<double>(s.kredit) * 5 / 100);
    s.bookings.rostkredita += std::int64_t{s.kredit} - before;
}
