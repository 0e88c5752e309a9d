#include "game/save/ownership_marks.h"

namespace {

// A box's Click sells an armed item: ticking before arming and disarming before clearing keep it idle.
void rebuild(Effects& fx, BoxedItem item, i16 est, i16& flag) {
    if (est == 1) {
        fx.mark_owned(item, true);
        flag = -1;
    } else {
        flag = 0;
        fx.mark_owned(item, false);
    }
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
