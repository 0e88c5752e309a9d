// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/prices.h"

#include <array>

namespace {

// The year terms of a price: y, a = (y - 1998) / 2 and b = (y - 1998) / 3, the differences taken as i16.
struct Year {
    double y;
    double a;
    double b;
    double y_minus_1500;
    double y_plus_1500;
};

// For 2001 the difference is 3, so a is 1.5, b is 1, and the last two terms are 501 and 3501.
// Years before 1998 make a and b negative.
Year year_terms(i16 god) {
    const i16 since = saturate<i16>(god - 1998);
    return {static_cast<double>(god), since / 2.0, since / 3.0,
            static_cast<double>(saturate<i16>(god - 1500)), static_cast<double>(saturate<i16>(god + 1500))};
}

// The formulas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Here r is the random draw for the row.
struct PriceRow {
    const char* variable;
    double (*formula)(const Year& t, double r);
};

// The nineteen prices in the order they are drawn.
constexpr std::array<PriceRow, kPrices> kPriceRows{{
    {"cenarabochego", [](const Year& t, double r) { return t.a * t.y_minus_1500 + r * 1000 + 1000; }},
    {"cenavrach", [](const Year& t, double r) { return t.a * t.y_minus_1500 + r * 1000 + 15000; }},
    {"cenaadvokat", [](const Year& t, double r) { return t.a * t.y + r * 3000 + 30000; }},
    {"cenaohrana", [](const Year& t, double r) { return t.a * t.y_plus_1500 + r * 10000 + 50000; }},
    {"cenabara", [](const Year& t, double r) { return t.b * (r * 1000) + 10000; }},
    {"cenazabegalovki", [](const Year& t, double r) { return t.b * (r * 2000) + 20000; }},
    {"cenadoma", [](const Year& t, double r) { return t.b * (r * 5000) + 40000; }},
    {"cenahotel3", [](const Year& t, double r) { return t.b * (r * 20000) + 100000; }},
    {"cenahotel4", [](const Year& t, double r) { return t.b * (r * 40000) + 330000; }},
    {"cenahotel5", [](const Year& t, double r) { return t.b * (r * 100000) + 485000; }},
    {"cenaairporta", [](const Year& t, double r) { return t.b * (r * 200000) + 700000; }},
    {"cenafabriki", [](const Year& t, double r) { return t.b * (r * 300000) + 1000000; }},
    {"cenazavoda", [](const Year& t, double r) { return t.b * (r * 1000000) + 2000000; }},
    {"cenamotocikl", [](const Year& t, double r) { return (r * 500 + 500) * t.a; }},
    {"cenacar", [](const Year& t, double r) { return t.a * (r * 2000) + 2000; }},
    {"cenahome", [](const Year& t, double r) { return t.a * (r * 3000) + 5000; }},
    {"cenawilla", [](const Year& t, double r) { return t.a * (r * 20000) + 200000; }},
    {"cenaair", [](const Year& t, double r) { return t.a * (r * 50000) + 500000; }},
    {"cenacastle", [](const Year& t, double r) { return t.a * (r * 200000) + 1000000; }},
}};

// Where each row's price lives, in the drawing order: the worker, the staff, the buildings, the
// possessions, each group in its own order.
template <class State>
auto& price_of(State& s, std::size_t row) {
    // Each group starts where the one before it ends, so the rows of kPriceRows must keep the
    // order of the staff, building and possession arrays. A row moved in one place only would
    // write its price to another item.
    constexpr std::size_t kFirstStaff = 1;
    constexpr std::size_t kFirstBuilding = kFirstStaff + kStaffKinds;
    constexpr std::size_t kFirstPossession = kFirstBuilding + kBuildings;
    if (row < kFirstStaff) return s.cenarabochego;
    if (row < kFirstBuilding) return s.staff.at(row - kFirstStaff).cena;
    if (row < kFirstPossession) return s.buildings.at(row - kFirstBuilding).cena;
    return s.possessions.at(row - kFirstPossession).cena;
}

}  // namespace

// The row must be below kPrices, as the table is indexed without a check.
std::string_view price_variable(std::size_t row) {
    return kPriceRows[row].variable;
}

// Reads through the same price_of mapping that cennik writes through, so both agree on which row
// is which. The const state makes price_of return const references here.
PriceList prices_of(const GameState& s) {
    PriceList prices{};
    for (std::size_t row = 0; row < kPrices; ++row) prices[row] = price_of(s, row);
    return prices;
}

// Overwrites every price from the current year and fresh draws; the old prices play no part. The
// year in s.god must therefore already be the new one when this runs.
void cennik(GameState& s, RandomSource& random, Effects& fx) {
    random.reseed_from_clock();
    const Year terms = year_terms(s.god);
    PriceList drawn{};
    // One draw per row in table order, so an added or moved row shifts the draws of those after
    // it.
    for (std::size_t row = 0; row < kPriceRows.size(); ++row) {
        // In 2000 a is 1 and the worker's year term is 500, so a draw of 0.5 gives 500 + 500 +
        // 1000 = 2000. In 1998 b is 0 and each building costs just its constant.
        drawn[row] = saturate_round<i32>(kPriceRows[row].formula(terms, random.next()));
        price_of(s, row) = drawn[row];
    }
    // The screen gets the same rounded figures that went into the state.
    fx.show_prices(drawn);
}
