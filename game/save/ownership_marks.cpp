// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/ownership_marks.h"

namespace {

// Derives each item's armed flag and owned mark from `est`: 1 gives flag -1 and a mark, anything
// else 0 and none. The save file leaves the flags out, so this follows a load.
void rebuild(Effects& fx, BoxedItem item, i16 est, i16& flag) {
    const bool owned = est == 1;
    flag = owned ? -1 : 0;
    fx.mark_owned(item, owned);
}

}  // namespace

void rebuild_ownership_marks(GameState& s, Effects& fx) {
    for (BuildingIndex b : kAllBuildings) rebuild(fx, b, s.buildings[b].est, s.buildings[b].flag);
    for (PossessionIndex p : kAllPossessions) rebuild(fx, p, s.possessions[p].est, s.possessions[p].flag);
    for (StaffIndex k : kAllStaff) {
        rebuild(fx, k, s.staff[k].est, s.staff[k].flag);
        fx.show_staff_buttons(k, s.staff[k].est == 1);
    }
}
