// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deals/staff_deals.h"

#include "base/say.h"
#include "game/deals/deal_tables.h"
#include "game/deals/money.h"
#include "game/proverka.h"

namespace {

using words::say;

// Also the highest slot that hire_worker writes in rabociizarplata.
constexpr i16 kMostWorkers = 50;

// A wage is a tenth of the price; the total is rounded as a whole, the record on its own.
double wage_of(i32 price) {
    // Left as a double so that callers decide the rounding: 1255 gives 125.5.
    return static_cast<double>(price) * 10 / 100;
}

}  // namespace

// The price is a one-time payment booked on nayom; the wage is a separate, lasting addition to
// s.rashod. Being already hired is reported before a lack of cash.
void hire_staff(GameState& s, StaffIndex kind, Effects& fx) {
    Staff& member = s.staff[kind];
    const StaffDeal& d = deal(kind);
    const i32 price = member.cena;
    if (member.flag != 0)
        return fx.message(say("deal_tables", d.owned_text.data()), say("staff_deals", "Нельзя"));
    if (s.nalichnie < price)
        return fx.message(say("deal_tables", d.no_money_text.data()), say("staff_deals", "Нет денег"));

    member.zarplata = rounded(wage_of(price));
    s.rashod = rounded(wage_of(price) + s.rashod);
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    moved.book(s, &Bookings::nayom);
    member.est = 1;
    member.flag = -1;
    fx.mark_owned(kind, true);
    fx.show_staff_buttons(kind, true);
    proverka(s, fx);
}

// Nothing is refunded, so no cash movement is booked. Only the recorded wage leaves the expenses.
void dismiss_staff(GameState& s, StaffIndex kind, Effects& fx) {
    Staff& member = s.staff[kind];
    // Keeps the wage from being subtracted twice.
    if (member.flag != -1) return;
    member.est = 0;
    s.rashod = sum(s.rashod, -std::int64_t{member.zarplata});
    member.flag = 0;
    fx.show_staff_buttons(kind, false);
    fx.mark_owned(kind, false);
    proverka(s, fx);
}

void hire_worker(GameState& s, Effects& fx) {
    // With 49 the hire goes through and makes 50; with 50 it is refused.
    if (s.rabociitop > kMostWorkers - 1)
        return fx.message(say("staff_deals", "Зачем вам столько?"), say("staff_deals", "Зачем?"));
    if (s.nalichnie < s.cenarabochego)
        return fx.message(say("staff_deals", "Нет наличных"), say("staff_deals", "Нет денег"));

    s.rabociitop = static_cast<i16>(s.rabociitop + 1);
    // The limit and the wage slots go by rabociitop, while buy_building checks rabocii, so both
    // have to move together.
    s.rabocii = saturate<i16>(s.rabocii + 1);
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{s.cenarabochego});
    moved.book(s, &Bookings::nayom);
    // Uses the count already raised: the first worker's wage goes into slot 1, and slot 0 is not
    // written here.
    s.rabociizarplata[static_cast<std::size_t>(s.rabociitop)] = saturate_round<i16>(wage_of(s.cenarabochego));
    s.rashod = rounded(wage_of(s.cenarabochego) + s.rashod);
    proverka(s, fx);
}

void dismiss_worker(GameState& s, Effects& fx) {
    if (s.rabociitop < 1)
        return fx.message(say("staff_deals", "У вас нет рабочих"), say("staff_deals", "Нет рботников"));

    // The last worker hired goes first. The wage must be read before rabociitop drops: with three
    // workers it is slot 3, which the next hire overwrites.
    s.rashod = sum(s.rashod, -std::int64_t{s.rabociizarplata[static_cast<std::size_t>(s.rabociitop)]});
    s.rabocii = saturate<i16>(s.rabocii - 1);
    s.rabociitop = static_cast<i16>(s.rabociitop - 1);
    proverka(s, fx);
}
