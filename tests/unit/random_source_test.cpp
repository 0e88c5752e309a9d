// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/random_source.h"
#include "game/xoshiro256.h"

namespace {

// The generator's authors' reference outputs from the state {1, 2, 3, 4}: a slip in any shift, rotation
// or order of the xors changes them.
TEST(Xoshiro256, GivesTheReferenceOutputs) {
    Xoshiro256 engine;
    engine.set_state({1, 2, 3, 4});
    const std::vector<std::uint64_t> reference{11520u,
                                               0u,
                                               1509978240u,
                                               1215971899390074240u,
                                               1216172134540287360u,
                                               607988272756665600u,
                                               16172922978634559625u,
                                               8476171486693032832u,
                                               10595114339597558777u,
                                               2904607092377533576u};
    for (std::uint64_t expected : reference) EXPECT_EQ(engine(), expected);
}

// splitmix64's reference outputs from the seed 1234567, which spread a seed over the state.
TEST(Xoshiro256, SeedsThroughTheReferenceSplitmix) {
    std::uint64_t x = 1234567;
    EXPECT_EQ(Xoshiro256::splitmix64(x), 6457827717110365317u);
    EXPECT_EQ(Xoshiro256::splitmix64(x), 3203168211198807973u);
    EXPECT_EQ(Xoshiro256::splitmix64(x), 9817491932198370423u);
}

std::vector<double> draws(RandomSource& random, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(random.next());
    return out;
}

// The same seed gives the same game, whatever reseeds from the clock come between; another seed another.
TEST(RandomSource, OneSeedOneSequenceThroughReseeds) {
    RandomSource first, second, other;
    first.make_repeatable(7);
    second.make_repeatable(7);
    other.make_repeatable(8);
    const std::vector<double> before = draws(first, 20);
    second.reseed_from_clock();
    EXPECT_EQ(draws(second, 20), before);
    EXPECT_NE(draws(other, 20), before);
}

// Every draw in [0, 1), spread evenly: each tenth holds about a tenth of them.
TEST(RandomSource, DrawsAreUniformOnTheUnitInterval) {
    RandomSource random;
    random.make_repeatable(1);
    constexpr int kDraws = 100000;
    std::vector<int> tenths(10);
    for (double r : draws(random, kDraws)) {
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++tenths[static_cast<std::size_t>(r * 10)];
    }
    for (int count : tenths) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

// Reseeding from the clock leaves the sequence of an unseeded source, as the game plays it.
TEST(RandomSource, ClockReseedsChangeAnUnseededSequence) {
    RandomSource random;
    const std::vector<double> before = draws(random, 4);
    random.reseed_from_clock();
    EXPECT_NE(draws(random, 4), before);
}

}  // namespace
