// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/social_check.h"

#include "game/society/ladder.h"

void social_position_check(GameState& s) {
    if (s.staff[StaffIndex::advokat].flag != -1) {
        s.polozenie = 0;
        return;
    }
    // From the top down, each test on the rank the one before left.
    for (i16 rank = kTopRank; rank >= 1; --rank) {
        if (s.polozenie == rank && !holds_possessions(s, rank)) s.polozenie = static_cast<i16>(rank - 1);
    }
}
