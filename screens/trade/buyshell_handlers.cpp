#include <string>
#include <string_view>

#include "screens/trade/buyshell.h"
#include "screens/trade/buyshell_items.h"
#include "screens/trade/property_deals.h"
#include "screens/trade/staff_deals.h"

namespace {

ui::Button* button_of(const ui::Form& form, std::string_view key) {
    return static_cast<ui::Button*>(form.control("cmd" + std::string(key)));
}

}  // namespace

void buyshell::wire_deals() {
    for (BuildingIndex b : kAllBuildings) {
        button_of(*this, info(b).key)->on_click = [b] { buy_building(b); };
        box(b)->on_click = [b] { sell_building(b); };
    }
    for (PossessionIndex p : kAllPossessions) {
        button_of(*this, info(p).key)->on_click = [p] { buy_possession(p); };
        box(p)->on_click = [p] { sell_possession(p); };
    }
    for (StaffIndex s : kAllStaff) {
        button_of(*this, info(s).key)->on_click = [s] { hire_staff(s); };
        box(s)->on_click = [s] { dismiss_staff(s); };
    }
    button_of(*this, "raboci")->on_click = hire_worker;
    button_of(*this, "rabocisell")->on_click = dismiss_worker;
}

void buyshell::wire_hints() {
    auto* line = static_cast<ui::TextField*>(control("txthelp"));
    const auto hint = [line](ui::Control* over, std::string_view text) {
        over->on_mouse_move = [line, text = std::string(text)] { line->set_text(text); };
    };
    for (BuildingIndex b : kAllBuildings) {
        hint(button_of(*this, info(b).key), deal(b).buy_hint);
        hint(box(b), deal(b).sell_hint);
        box(b)->set_accessible_name(std::string(deal(b).sell_hint));
    }
    for (PossessionIndex p : kAllPossessions) {
        hint(button_of(*this, info(p).key), deal(p).buy_hint);
        hint(box(p), deal(p).sell_hint);
        box(p)->set_accessible_name(std::string(deal(p).sell_hint));
    }
    for (StaffIndex s : kAllStaff) {
        hint(button_of(*this, info(s).key), deal(s).buy_hint);
        hint(box(s), deal(s).sell_hint);
        box(s)->set_accessible_name(std::string(deal(s).sell_hint));
    }
    hint(button_of(*this, "raboci"), kWorkerBuyHint);
    hint(button_of(*this, "rabocisell"), kWorkerSellHint);
    button_of(*this, "rabocisell")->set_accessible_name(std::string(kWorkerSellHint));
}
