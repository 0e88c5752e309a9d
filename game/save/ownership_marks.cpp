#include "game/save/ownership_marks.h"

#include <array>

#include "app/kapitor.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

namespace {

using SideButton = ui::Button* Kapitor::*;

// The main-screen buttons that come and go with each kind of staff.
constexpr std::array<std::array<SideButton, 2>, kStaffKinds> kStaffButtons{{
    {&Kapitor::cmdzdorovie, &Kapitor::cmdhospital},
    {&Kapitor::cmdup, nullptr},
    {nullptr, nullptr},
}};

// A box's Click sells an armed item: ticking before arming and disarming before clearing keep it idle.
void rebuild(ui::CheckBox& box, i16 est, i16& flag) {
    if (est == 1) {
        box.set_checked(true);
        flag = -1;
    } else {
        flag = 0;
        box.set_checked(false);
    }
}

}  // namespace

void rebuild_ownership_marks() {
    GameState& s = game();
    buyshell& screen = ui::screen<buyshell>();
    for (BuildingIndex b : kAllBuildings) rebuild(*screen.box(b), s.buildings[b].est, s.buildings[b].flag);
    for (PossessionIndex p : kAllPossessions) {
        rebuild(*screen.box(p), s.possessions[p].est, s.possessions[p].flag);
    }
    Kapitor& main_screen = ui::screen<Kapitor>();
    for (StaffIndex k : kAllStaff) {
        rebuild(*screen.box(k), s.staff[k].est, s.staff[k].flag);
        for (SideButton button : kStaffButtons[static_cast<std::size_t>(k)]) {
            if (button) (main_screen.*button)->set_visible(s.staff[k].est == 1);
        }
    }
    main_screen.stack_side_buttons();
}
