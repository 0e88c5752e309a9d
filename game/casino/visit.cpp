// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/casino/visit.h"

void begin_visit(CasinoVisit& v, i32 cash, i32 entrance, RandomSource& random) {
    v.chips = {};
    random.reseed_from_clock();
    v.stavki = 0;
    v.nal = cash - entrance;
    v.vhod = entrance;
    v.kupleno = 0;
}

void count_chips(CasinoVisit& v) {
    // cash_out reads this stored figure, not the holdings, so it must be refreshed after the last
    // change to the chips.
    v.fishki = v.chips.total();
}

bool buy_chips(CasinoVisit& v, ChipUnit unit) {
    if (v.nal < info(unit).price) return false;
    v.nal -= info(unit).price;
    v.kupleno += info(unit).price;
    v.chips.add_units(unit, 1);
    return true;
}

std::int64_t cash_out(const CasinoVisit& v) {
    return std::int64_t{v.fishki} * kCashOutPerChip + v.nal;
}

void leave_casino(GameState& s, const CasinoVisit& v) {
    const i32 before = s.nalichnie;
    s.nalichnie = saturate<i32>(cash_out(v));
    s.bookings.vhod -= v.vhod;
    s.bookings.fishkikupleni -= v.kupleno;
    // Example: 100000 cash, 1000 entrance, 20000 spent on 5 unused chips. The player leaves with
    // 91500, and the lines get -1000, -20000 and +12500, together the change of -8500.
    s.bookings.fishkiobmen += std::int64_t{s.nalichnie} - before + v.vhod + v.kupleno;
}
