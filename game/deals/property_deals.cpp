// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deals/property_deals.h"

#include "base/say.h"
#include "game/deals/deal_tables.h"
#include "game/deals/money.h"
#include "game/proverka.h"

namespace {

using words::say;

// Half of the price paid comes back, the sum rounded as a whole.
void refund_half(GameState& s, i32 kupleno) {
    // Must be constructed before the cash changes, or the sale would be booked as zero.
    const Moved moved(s);
    // For 20000 paid, cash rises by 10000 while nedvizimost falls by the full 20000. An odd amount
    // leaves a half, which is rounded together with the cash.
    s.nalichnie = rounded(static_cast<double>(s.nalichnie) + static_cast<double>(kupleno) * 50 / 100);
    s.nedvizimost = sum(s.nedvizimost, -std::int64_t{kupleno});
    moved.book(s, &Bookings::prodazi);
}

}  // namespace

// The refusals are tested in the order owned, cash, workers, and the first that applies is the one
// shown. Nothing is changed until all three are passed.
void buy_building(GameState& s, BuildingIndex b, Effects& fx) {
    Building& item = s.buildings[b];
    const BuildingDeal& d = deal(b);
    const i32 price = item.cena;
    if (item.flag != 0)
        return fx.message(say("deal_tables", d.owned_text.data()), say("property_deals", "Уже есть"));
    if (s.nalichnie < price)
        return fx.message(say("property_deals", "Нет наличных"), say("property_deals", "Нет денег"));
    if (s.rabocii < d.workers_needed)
        return fx.message(say("deal_tables", d.workers_text.data()), say("property_deals", "Нет рабочих"));

    // Kept unrounded so that the total is rounded once. A price of 110 gives 6.6: the item records
    // 7, and a total of 100 becomes 107.
    const double upkeep = static_cast<double>(price) * 6 / 100;
    // The refund is based on this amount, so a later change of cena does not affect it.
    item.kupleno = price;
    item.rashod = rounded(upkeep);
    s.rashod = rounded(s.rashod + upkeep);
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    moved.book(s, &Bookings::pokupki);
    s.nedvizimost = sum(s.nedvizimost, price);
    // With upkeep at 6 percent, a price of 50000 brings in 4000 and costs 3000, a net gain of
    // 1000.
    item.dohod = rounded(static_cast<double>(price) * 8 / 100);
    s.dohod = sum(s.dohod, item.dohod);
    item.est = 1;
    // Ownership is -1 and its absence 0; est mirrors it as 1 and 0. The sale tests for -1 exactly.
    item.flag = -1;
    fx.mark_owned(b, true);
    s.normakredita = sum(s.normakredita, d.bonus);
    proverka(s, fx);
}

void sell_building(GameState& s, BuildingIndex b, Effects& fx) {
    Building& item = s.buildings[b];
    // Stops a second call from refunding again, since kupleno keeps its value after a sale.
    if (item.flag != -1) return;
    item.est = 0;
    item.flag = 0;
    refund_half(s, item.kupleno);
    // Subtracts the amounts recorded at the purchase, because recomputing them from the current
    // cena could remove more or less than was added.
    s.rashod = sum(s.rashod, -std::int64_t{item.rashod});
    s.dohod = sum(s.dohod, -std::int64_t{item.dohod});
    fx.mark_owned(b, false);
    s.normakredita = sum(s.normakredita, -std::int64_t{deal(b).bonus});
    proverka(s, fx);
}

void buy_possession(GameState& s, PossessionIndex p, Effects& fx) {
    Possession& item = s.possessions[p];
    const PossessionDeal& d = deal(p);
    const i32 price = item.cena;
    if (item.flag != 0)
        return fx.message(say("deal_tables", d.owned_text.data()), say("property_deals", "Нельзя"));
    if (s.nalichnie < price)
        return fx.message(say("deal_tables", d.no_money_text.data()), say("property_deals", "Нет денег"));

    // The rate comes from the item's row: 10 percent of 3000 is 300.
    const double upkeep = static_cast<double>(price) * d.upkeep_percent / 100;
    item.rashod = rounded(upkeep);
    s.rashod = rounded(s.rashod + upkeep);
    item.kupleno = price;
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    moved.book(s, &Bookings::pokupki);
    s.nedvizimost = sum(s.nedvizimost, price);
    item.est = 1;
    item.flag = -1;
    fx.mark_owned(p, true);
    s.normakredita = sum(s.normakredita, d.bonus);
    proverka(s, fx);
}

void sell_possession(GameState& s, PossessionIndex p, Effects& fx) {
    Possession& item = s.possessions[p];
    // An item that is not owned is passed over without a message.
    if (item.flag != -1) return;
    item.est = 0;
    item.flag = 0;
    refund_half(s, item.kupleno);
    s.rashod = sum(s.rashod, -std::int64_t{item.rashod});
    fx.mark_owned(p, false);
    s.normakredita = sum(s.normakredita, -std::int64_t{deal(p).bonus});
    proverka(s, fx);
}
