// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstddef>

#include "base/say.h"
#include "game/die.h"
#include "game/season/endings.h"
#include "game/season/lifespan.h"

namespace {

using words::say;

// One roll per health level; `change` 0 marks the level at which the winning face kills.
struct LifespanRoll {
    int faces;
    i16 wins_on;
    int change;
};

// Health 5 down to -5. At 3 and -2 the drift follows its neighbours: +1 year on a 3 of five faces, and
// -2 years on a 5 of ten.
constexpr std::array<LifespanRoll, 11> kLifespanRolls{{
    {3, 2, 1},
    {5, 3, 1},
    {5, 3, 1},
    {7, 7, 1},
    {10, 1, 1},
    {20, 10, 1},
    {15, 5, -2},
    {10, 5, -2},
    {6, 3, -3},
    {3, 2, -5},
    {3, 1, 0},
}};

constexpr int kBestHealth = 5;
constexpr int kWorstHealth = -5;

}  // namespace

Outcome proverkanadolgojitie(GameState& s, RandomSource& random, Effects& fx) {
    s.kubik = 0;
    // Only a loaded file can bring a level outside the scale; such a level has no roll.
    if (s.zdorovie < kWorstHealth || s.zdorovie > kBestHealth) return kGoesOn;
    const LifespanRoll& level = kLifespanRolls[static_cast<std::size_t>(kBestHealth - s.zdorovie)];
    s.kubik = roll(random, level.faces);
    if (s.kubik != level.wins_on) return kGoesOn;
    if (level.change == 0) {
        return end_of_game(
            fx, Ending::health,
            say("lifespan", "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли"),
            say("lifespan", "Смерть"));
    }
    s.dolgojitie = saturate<i16>(s.dolgojitie + level.change);
    return kGoesOn;
}
