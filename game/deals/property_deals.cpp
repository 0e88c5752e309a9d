#include "game/deals/property_deals.h"

#include "app/kapitor.h"
#include "game/deals/deal_tables.h"
#include "game/deals/money.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

namespace {

// Half of the price paid comes back, the sum rounded as a whole.
void refund_half(GameState& s, i32 kupleno) {
    s.nalichnie = rounded(static_cast<double>(s.nalichnie) + static_cast<double>(kupleno) * 50 / 100);
    s.nedvizimost = sum(s.nedvizimost, -std::int64_t{kupleno});
}

}  // namespace

void buy_building(BuildingIndex b) {
    GameState& s = game();
    Building& item = s.buildings[b];
    const BuildingDeal& d = deal(b);
    const i32 price = item.cena;
    if (item.flag != 0) return ui::message_box(std::string(d.owned_text), "Уже есть");
    if (s.nalichnie < price) return ui::message_box("Нет наличных", "Нет денег");
    if (s.rabocii < d.workers_needed) return ui::message_box(std::string(d.workers_text), "Нет рабочих");

    const double upkeep = static_cast<double>(price) * 6 / 100;
    item.kupleno = price;
    item.rashod = rounded(upkeep);
    s.rashod = rounded(s.rashod + upkeep);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    s.nedvizimost = sum(s.nedvizimost, price);
    item.dohod = rounded(static_cast<double>(price) * 8 / 100);
    s.dohod = sum(s.dohod, item.dohod);
    ui::screen<buyshell>().box(b)->set_checked(true);
    item.est = 1;
    item.flag = -1;
    s.normakredita = sum(s.normakredita, d.bonus);
    proverka();
}

void sell_building(BuildingIndex b) {
    GameState& s = game();
    Building& item = s.buildings[b];
    if (item.flag != -1) return;
    item.est = 0;
    item.flag = 0;
    refund_half(s, item.kupleno);
    s.rashod = sum(s.rashod, -std::int64_t{item.rashod});
    s.dohod = sum(s.dohod, -std::int64_t{item.dohod});
    ui::screen<buyshell>().box(b)->set_checked(false);
    s.normakredita = sum(s.normakredita, -std::int64_t{deal(b).bonus});
    proverka();
}

void buy_possession(PossessionIndex p) {
    GameState& s = game();
    Possession& item = s.possessions[p];
    const PossessionDeal& d = deal(p);
    const i32 price = item.cena;
    if (item.flag != 0) return ui::message_box(std::string(d.owned_text), "Нельзя");
    if (s.nalichnie < price) return ui::message_box(std::string(d.no_money_text), "Нет денег");

    const double upkeep = static_cast<double>(price) * d.upkeep_percent / 100;
    item.rashod = rounded(upkeep);
    s.rashod = rounded(s.rashod + upkeep);
    item.kupleno = price;
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    s.nedvizimost = sum(s.nedvizimost, price);
    ui::screen<buyshell>().box(p)->set_checked(true);
    item.est = 1;
    item.flag = -1;
    s.normakredita = sum(s.normakredita, d.bonus);
    proverka();
}

void sell_possession(PossessionIndex p) {
    GameState& s = game();
    Possession& item = s.possessions[p];
    if (item.flag != -1) return;
    item.est = 0;
    item.flag = 0;
    refund_half(s, item.kupleno);
    s.rashod = sum(s.rashod, -std::int64_t{item.rashod});
    ui::screen<buyshell>().box(p)->set_checked(false);
    s.normakredita = sum(s.normakredita, -std::int64_t{deal(p).bonus});
    proverka();
}
