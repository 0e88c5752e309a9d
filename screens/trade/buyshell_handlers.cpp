// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>

#include "base/say.h"
#include "game/deals/deal_tables.h"
#include "game/deals/property_deals.h"
#include "game/deals/staff_deals.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"

namespace {

ui::Button* button_of(const ui::Form& form, std::string_view key) {
    return static_cast<ui::Button*>(form.control("cmd" + std::string(key)));
}

// A hint from the game's table of deals.
std::string deal_hint(std::string_view hint) {
    return words::say("deal_tables", std::string(hint).c_str());
}

bool armed(BuildingIndex b) {
    return game().buildings[b].flag == -1;
}
bool armed(PossessionIndex p) {
    return game().possessions[p].flag == -1;
}
bool armed(StaffIndex s) {
    return game().staff[s].flag == -1;
}

// The box is ticked exactly while its item is owned: the player's click on an owned item's box sells it,
// and a tick on the box of an item not owned is taken back at once. The game's own marks raise no Click.
template <class Index>
void on_box_click(ui::CheckBox* box, Index item, void (*sell)(GameState&, Index, Effects&)) {
    box->on_click = [box, item, sell] {
        sell(game(), item, effects());
        if (box->checked() && !armed(item)) box->set_checked(false);
    };
}

}  // namespace

void buyshell::wire_deals() {
    for (BuildingIndex b : kAllBuildings) {
        button_of(*this, info(b).key)->on_click = [b] { buy_building(game(), b, effects()); };
        on_box_click(box(b), b, sell_building);
    }
    for (PossessionIndex p : kAllPossessions) {
        button_of(*this, info(p).key)->on_click = [p] { buy_possession(game(), p, effects()); };
        on_box_click(box(p), p, sell_possession);
    }
    for (StaffIndex s : kAllStaff) {
        button_of(*this, info(s).key)->on_click = [s] { hire_staff(game(), s, effects()); };
        on_box_click(box(s), s, dismiss_staff);
    }
    button_of(*this, "raboci")->on_click = [] { hire_worker(game(), effects()); };
    button_of(*this, "rabocisell")->on_click = [] { dismiss_worker(game(), effects()); };
}

void buyshell::wire_hints() {
    auto* line = static_cast<ui::TextField*>(control("txthelp"));
    const auto hint = [line](ui::Control* over, std::string_view table_text) {
        std::string text = deal_hint(table_text);
        over->set_hint(text);
        over->on_mouse_move = [line, text] { line->set_text(text); };
        return text;
    };
    // A sale's hint also names its control for a screen reader.
    const auto sale_hint = [&hint](ui::Control* over, std::string_view table_text) {
        over->set_accessible_name(hint(over, table_text));
    };
    const auto item_hints = [&](auto item) {
        hint(button_of(*this, info(item).key), deal(item).buy_hint);
        sale_hint(box(item), deal(item).sell_hint);
    };
    for (BuildingIndex b : kAllBuildings) item_hints(b);
    for (PossessionIndex p : kAllPossessions) item_hints(p);
    for (StaffIndex s : kAllStaff) item_hints(s);
    hint(button_of(*this, "raboci"), kWorkerBuyHint);
    sale_hint(button_of(*this, "rabocisell"), kWorkerSellHint);
}
