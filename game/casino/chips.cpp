// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/casino/chips.h"

// Keeps the two counts of a size in step: taking one 10-chip unit lowers call by 1 and cs by 10.
// Negative counts are not refused here, so callers check call before taking.
void ChipHoldings::add_units(ChipUnit unit, std::int64_t units) {
    call[unit] = saturate<i32>(std::int64_t{call[unit]} + units);
    cs[unit] = saturate<i32>(std::int64_t{cs[unit]} + units * info(unit).size);
}

i32 ChipHoldings::total() const {
    std::int64_t sum = 0;
    for (const i32 chips : cs) sum += chips;
    return saturate<i32>(sum);
}

namespace {

// Each larger size, from the largest down, gives up one unit if it has one.
void break_larger_units(ChipHoldings& h, ChipUnit target) {
    for (auto it = kAllChipUnits.rbegin(); it != kAllChipUnits.rend() && *it > target; ++it) {
        if (h.call[*it] < 1) continue;
        h.add_units(*it, -1);
        // The division is exact for each size broken: a 100-chip unit gives 10 tens or 20 fives,
        // so total() stays the same.
        h.add_units(target, info(*it).size / info(target).size);
    }
}

}  // namespace

void break_into_tens(ChipHoldings& h) {
    break_larger_units(h, ChipUnit::ten);
    if (h.call[ChipUnit::five] >= 2) {
        h.add_units(ChipUnit::five, -2);
        h.add_units(ChipUnit::ten, 1);
    }
}

void break_into_fives(ChipHoldings& h) {
    break_larger_units(h, ChipUnit::five);
}
