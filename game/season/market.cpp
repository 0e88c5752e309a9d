// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/market.h"

#include <array>

namespace {

// Moves every company's value one season on from its last value, using the per-company figures in
// kModel. One draw may first put the windfall into a slot, and each company then reads its own
// slot while its value is worked out. The krizis levels come from the news draws, so those must
// run before this and be cleared only afterwards.
struct CompanyModel {
    i32 step;     // largest random rise per season
    i32 penalty;  // loss per level of bad news
    int windfall_slot;
};

constexpr std::array<CompanyModel, kCompanies> kModel{{
    {500000, 300000, 1},
    {400000, 250000, 2},
    {540000, 250000, 3},
    {400000, 400000, 4},
    {300000, 140000, 5},
    {200000, 100000, 6},
    {360000, 200000, 7},
    {260000, 60000, 8},
    {260000, 100000, 9},
    {320000, 190000, 10},
}};

constexpr i32 kDragUnit = 100000;
constexpr i32 kWindfall = 10000000;

}  // namespace

void cennikbirza(GameState& s, RandomSource& random) {
    random.reseed_from_clock();
    std::array<i32, 101> windfalls{};
    // With sloznost 1 a draw of 0.1 gives 4.9, rounded to slot 5, the fifth company. Slots outside
    // 1 to 10 pay nobody.
    const double k = round_half_even(random.next() * (4 * s.sloznost + 45));
    if (k >= 0 && k < static_cast<double>(windfalls.size()))
        windfalls[static_cast<std::size_t>(k)] = kWindfall;
    for (CompanyIndex c : kAllCompanies) {
        const CompanyModel& model = kModel[static_cast<std::size_t>(c)];
        const double r1 = random.next();
        const double r2 = random.next();
        Company& company = s.companies[c];
        const double moved =
            r1 * model.step + company.stoimost - static_cast<double>(company.krizis) * model.penalty -
            s.sloznost * r2 * kDragUnit + windfalls[static_cast<std::size_t>(model.windfall_slot)];
        company.stoimost = saturate_round<i32>(moved);
    }
}
