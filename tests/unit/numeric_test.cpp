// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/number_text.h"
#include "game/numeric.h"

// Checks the game's number helpers: rounding with halves to the even neighbour, conversions that
// stop at a type's limits, and the reading of typed numbers, which uses the same rounding.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},       {-2.5, -2},   {50.5, 50},
                                               {51.5, 52}, {1102.5, 1102}, {0.49999, 0}, {-0.5, 0}};
    for (const auto& [x, rounded] : cases) EXPECT_EQ(round_half_even(x), rounded) << x;
}

TEST(Saturation, HoldsResultsAtTheFieldLimits) {
    EXPECT_EQ(saturate<i16>(40000), 32767);
    EXPECT_EQ(saturate<i16>(-40000), -32768);
    // The product is 2147483650, three above the limit of i32; it is formed in 64 bits so that it
    // does not overflow before saturate sees it.
    EXPECT_EQ(saturate<i32>(std::int64_t{429496730} * 5), 2147483647);
    EXPECT_EQ(saturate_round<i32>(1e300), 2147483647);
    EXPECT_EQ(saturate_round<i32>(-1e300), -2147483648);
    // The half is rounded to even rather than up to the limit.
    EXPECT_EQ(saturate_round<i32>(2147483646.5), 2147483646);
}

// Either decimal mark is read, and halves go to the even number: "18.5" gives 18 and "19,5" gives
// 20. Leading zeros do not count towards the size, but a value too large is refused, not
// saturated.
TEST(NumberText, ReadsWholeNumbersAndRoundsFractions) {
    EXPECT_EQ(base::read_number("18"), 18);
    EXPECT_EQ(base::read_number("  -40 "), -40);
    EXPECT_EQ(base::read_number("18.5"), 18);
    EXPECT_EQ(base::read_number("19,5"), 20);
    EXPECT_EQ(base::read_number("+7"), 7);
    EXPECT_EQ(base::read_number("00000000000000000030"), 30);
    EXPECT_EQ(base::read_number("-000000000000000000000.5"), 0);
    EXPECT_EQ(base::read_number("0000000000000000000000"), 0);
    for (const char* nonsense : {"", "abc", "12abc", "1.2.3", "-", ".", "1e3", "99999999999999999999"}) {
        EXPECT_FALSE(base::read_number(nonsense).has_value()) << nonsense;
    }
    EXPECT_EQ(base::number_text(-250), "-250");
}
