// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

// Takes every building, possession and staff kind out of the armed state on a screen already
// built; if none is found, the flags stay as they are.
void clear_buyshell_for_restart() {
    ui::Form* found = ui::Program::current().find(buyshell::kName);
    if (found == nullptr) return;
    auto& screen = static_cast<buyshell&>(*found);
    GameState& s = game();
    for (BuildingIndex b : kAllBuildings) {
        // Flag first: whatever the unticking sets off then finds the item disarmed.
        s.buildings[b].flag = 0;
        screen.box(b)->set_checked(false);
    }
    for (PossessionIndex p : kAllPossessions) {
        s.possessions[p].flag = 0;
        screen.box(p)->set_checked(false);
    }
    for (StaffIndex kind : kAllStaff) {
        s.staff[kind].flag = 0;
        screen.box(kind)->set_checked(false);
    }
}
