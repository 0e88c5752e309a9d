// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "game/casino/chips.h"

namespace {

constexpr i32 kMax = std::numeric_limits<i32>::max();

// Holdings at the very top of their range: prizes, purchases and breaking hold there instead of wrapping.
TEST(ChipHoldings, HoldAtTheTopOfTheirRange) {
    ChipHoldings h;
    h.call[ChipUnit::ten] = kMax;
    h.cs[ChipUnit::ten] = kMax;
    h.call[ChipUnit::hundred] = kMax;
    h.cs[ChipUnit::hundred] = kMax;

    h.add_units(ChipUnit::ten, 11);
    EXPECT_EQ(h.call[ChipUnit::ten], kMax);
    EXPECT_EQ(h.cs[ChipUnit::ten], kMax);
    EXPECT_EQ(h.total(), kMax);

    break_into_tens(h);
    EXPECT_EQ(h.call[ChipUnit::hundred], kMax - 1);
    EXPECT_EQ(h.cs[ChipUnit::hundred], kMax - 100);
    EXPECT_EQ(h.call[ChipUnit::ten], kMax);

    h.call[ChipUnit::five] = kMax;
    h.cs[ChipUnit::five] = kMax;
    break_into_fives(h);
    EXPECT_EQ(h.call[ChipUnit::five], kMax);
    EXPECT_EQ(h.call[ChipUnit::ten], kMax - 1);
}

}  // namespace
