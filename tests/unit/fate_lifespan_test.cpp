// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/season/lifespan.h"
#include "tests/unit/recording_effects.h"

namespace {

struct DriftCase {
    i16 health;
    double r;
    i16 roll;
    int change;
};

// For every level short of death, the winning face and a face beside it. At 3 and -2 the drift follows
// its neighbours: +1 on a 3 of round(r × 5), -2 on a 5 of round(r × 10).
constexpr DriftCase kCases[] = {
    {5, 0.6667, 2, 1},   {5, 0.4, 1, 0},      // round(r × 3)
    {4, 0.6, 3, 1},      {4, 0.8, 4, 0},      // round(r × 5)
    {3, 0.6, 3, 1},      {3, 0.4, 2, 0},      // round(r × 5)
    {2, 0.9999, 7, 1},   {2, 0.857, 6, 0},    // round(r × 7)
    {1, 0.1, 1, 1},      {1, 0.2, 2, 0},      // round(r × 10)
    {0, 0.5, 10, 1},     {0, 0.45, 9, 0},     // round(r × 20)
    {-1, 0.3333, 5, -2}, {-1, 0.4, 6, 0},     // round(r × 15)
    {-2, 0.5, 5, -2},    {-2, 0.6, 6, 0},     // round(r × 10)
    {-3, 0.5, 3, -3},    {-3, 0.6667, 4, 0},  // round(r × 6)
    {-4, 0.6667, 2, -5}, {-4, 0.4, 1, 0},     // round(r × 3)
    {-5, 0.1, 0, 0},                          // round(r × 3), a 1 kills
};

}  // namespace

// One roll at every level, the lifespan moved only on the level's winning face, health left alone.
TEST(FateLifespan, EachHealthLevelDrawsOneRollAndMovesOnItsWinningFace) {
    for (const DriftCase& c : kCases) {
        SCOPED_TRACE("health " + std::to_string(c.health) + ", r " + std::to_string(c.r));
        RandomSource random;
        random.make_repeatable(1);
        RecordingEffects fx;
        GameState s;
        s.zdorovie = c.health;
        s.dolgojitie = 61;
        random.queue_draw(c.r);
        random.queue_draw(0.5);
        EXPECT_EQ(proverkanadolgojitie(s, random, fx), kGoesOn);
        EXPECT_EQ(random.queued_left(), 1u);
        EXPECT_TRUE(fx.seen.empty());
        EXPECT_EQ(s.kubik, c.roll);
        EXPECT_EQ(s.dolgojitie, 61 + c.change);
        EXPECT_EQ(s.zdorovie, c.health);
    }
}
