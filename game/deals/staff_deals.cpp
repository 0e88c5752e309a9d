#include "game/deals/staff_deals.h"

#include <vector>

#include "app/kapitor.h"
#include "game/deals/deal_tables.h"
#include "game/deals/money.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

namespace {

constexpr i16 kMostWorkers = 50;

// The main-screen buttons that are there exactly while the staff member is hired.
std::vector<ui::Button*> side_buttons(StaffIndex kind) {
    Kapitor& main = ui::screen<Kapitor>();
    switch (kind) {
        case StaffIndex::vrach:
            return {main.cmdzdorovie, main.cmdhospital};
        case StaffIndex::advokat:
            return {main.cmdup};
        case StaffIndex::ohrana:
            break;
    }
    return {};
}

void show_side_buttons(StaffIndex kind, bool visible) {
    for (ui::Button* button : side_buttons(kind)) button->set_visible(visible);
    ui::screen<Kapitor>().stack_side_buttons();
}

// A wage is a tenth of the price; the total is rounded as a whole, the record on its own.
double wage_of(i32 price) {
    return static_cast<double>(price) * 10 / 100;
}

}  // namespace

void hire_staff(StaffIndex kind) {
    GameState& s = game();
    Staff& member = s.staff[kind];
    const StaffDeal& d = deal(kind);
    const i32 price = member.cena;
    if (member.flag != 0) return ui::message_box(std::string(d.owned_text), "Нельзя");
    if (s.nalichnie < price) return ui::message_box(std::string(d.no_money_text), "Нет денег");

    member.zarplata = rounded(wage_of(price));
    s.rashod = rounded(wage_of(price) + s.rashod);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{price});
    ui::screen<buyshell>().box(kind)->set_checked(true);
    show_side_buttons(kind, true);
    member.est = 1;
    member.flag = -1;
    proverka();
}

void dismiss_staff(StaffIndex kind) {
    GameState& s = game();
    Staff& member = s.staff[kind];
    if (member.flag != -1) return;
    member.est = 0;
    s.rashod = sum(s.rashod, -std::int64_t{member.zarplata});
    member.flag = 0;
    show_side_buttons(kind, false);
    ui::screen<buyshell>().box(kind)->set_checked(false);
    proverka();
}

void hire_worker() {
    GameState& s = game();
    if (s.rabociitop > kMostWorkers - 1) return ui::message_box("Зачем вам столько?", "Зачем?");
    if (s.nalichnie < s.cenarabochego) return ui::message_box("Нет наличных", "Нет денег");

    s.rabociitop = static_cast<i16>(s.rabociitop + 1);
    s.rabocii = saturate<i16>(s.rabocii + 1);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{s.cenarabochego});
    s.rabociizarplata[static_cast<std::size_t>(s.rabociitop)] = saturate_round<i16>(wage_of(s.cenarabochego));
    s.rashod = rounded(wage_of(s.cenarabochego) + s.rashod);
    proverka();
}

void dismiss_worker() {
    GameState& s = game();
    if (s.rabociitop < 1) return ui::message_box("У вас нет рабочих", "Нет рботников");

    s.rashod = sum(s.rashod, -std::int64_t{s.rabociizarplata[static_cast<std::size_t>(s.rabociitop)]});
    s.rabocii = saturate<i16>(s.rabocii - 1);
    s.rabociitop = static_cast<i16>(s.rabociitop - 1);
    proverka();
}
