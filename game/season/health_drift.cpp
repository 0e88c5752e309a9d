// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/health_drift.h"

#include <algorithm>

#include "game/die.h"

namespace {

// Rolls a twenty-sided die and, on one face, moves health a level within -5 to 5, the staff flag
// of the doctor giving the direction.
constexpr i16 kBestHealth = 5;
constexpr i16 kWorstHealth = -5;
constexpr i16 kDriftFace = 2;

}  // namespace

void health_drift(GameState& s, RandomSource& random) {
    s.kubik = roll(random, 20);
    if (s.kubik != kDriftFace) return;
    const i16 doctor = s.staff[StaffIndex::vrach].flag;
    // At 5 the extra level is cut off again, so health stays at 5.
    if (doctor == -1) s.zdorovie = std::min(saturate<i16>(s.zdorovie + 1), kBestHealth);
    if (doctor == 0) s.zdorovie = std::max(saturate<i16>(s.zdorovie - 1), kWorstHealth);
}
