// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on a state of their own, with a recorder for what they show: no program, no screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/casino/visit.h"
#include "game/deals/property_deals.h"
#include "game/deals/staff_deals.h"
#include "game/new_game.h"
#include "game/season/accidents.h"
#include "game/season/prices.h"
#include "game/state_table.h"
#include "tests/unit/recording_effects.h"

namespace {

using Seen = std::vector<std::string>;

RandomSource given_draws(std::initializer_list<double> draws) {
    RandomSource random;
    random.make_repeatable(1);
    for (double r : draws) random.queue_draw(r);
    return random;
}

GameState new_game(i16 sloznost) {
    GameState kept;
    kept.sloznost = sloznost;
    return start_values(kept);
}

}  // namespace

// A purchase books the price, the upkeep, the income and the credit norm, ticks the box once the item is
// owned and ends with the panel; a refused one only says why.
TEST(Rules, APurchaseBooksTheBuildingAndARefusalChangesNothing) {
    GameState s = new_game(1);
    s.buildings[BuildingIndex::bar].cena = 10000;
    s.rabocii = 1;
    RecordingEffects fx;
    fx.state = &s;
    buy_building(s, BuildingIndex::bar, fx);
    EXPECT_EQ(fx.seen, (Seen{"owned bar", "panel 90000"}));
    EXPECT_EQ(s.nalichnie, 90000);
    EXPECT_EQ(s.nedvizimost, 10000);
    EXPECT_EQ(s.rashod, 600);
    EXPECT_EQ(s.dohod, 800);
    EXPECT_EQ(s.normakredita, 15000);
    EXPECT_EQ(s.sostoianie, 100000);
    EXPECT_EQ(s.buildings[BuildingIndex::bar].flag, -1);
    EXPECT_EQ(s.buildings[BuildingIndex::bar].est, 1);

    struct Refusal {
        BuildingIndex building;
        i32 price;
        std::string told;
    };
    const Refusal refusals[] = {
        {BuildingIndex::bar, 10000, "Уже есть | У вас уже есть один бар"},
        {BuildingIndex::zabegalovka, 95000, "Нет денег | Нет наличных"},
        {BuildingIndex::zabegalovka, 20000, "Нет рабочих | Нужно иметь хотя бы 3 рабочих"},
    };
    for (const Refusal& r : refusals) {
        s.buildings[r.building].cena = r.price;
        const GameState before = s;
        fx.seen.clear();
        buy_building(s, r.building, fx);
        EXPECT_EQ(fx.seen, Seen{r.told});
        EXPECT_EQ(s.nalichnie, before.nalichnie);
        EXPECT_EQ(s.buildings[r.building].flag, before.buildings[r.building].flag);
    }
}

// Every item bought stays the player's, its box shown ticked only once it is, and every sale shows the box
// cleared once the item has gone: a mark shown before the rule has made it so is a fault.
TEST(Rules, EachItemBoughtStaysOwnedAndEachSaleShowsItsBoxAfterTheItemHasGone) {
    GameState s = new_game(1);
    s.nalichnie = 100000000;
    s.rabocii = 50;
    RecordingEffects fx;
    fx.state = &s;
    const auto deal = [&](auto index, auto buy, auto sell, auto& thing) {
        const std::string key(info(index).key);
        thing.cena = 1000;
        fx.seen.clear();
        buy(s, index, fx);
        EXPECT_EQ(fx.seen.front(), "owned " + key);
        EXPECT_EQ(thing.est, 1) << key;
        EXPECT_EQ(thing.flag, -1) << key;
        sell(s, index, fx);
        EXPECT_EQ(thing.est, 0) << key;
        EXPECT_EQ(thing.flag, 0) << key;
        EXPECT_EQ(std::count(fx.seen.begin(), fx.seen.end(), "shown before it was so"), 0) << key;
    };
    for (BuildingIndex b : kAllBuildings) deal(b, buy_building, sell_building, s.buildings[b]);
    for (PossessionIndex p : kAllPossessions) deal(p, buy_possession, sell_possession, s.possessions[p]);
    for (StaffIndex k : kAllStaff) deal(k, hire_staff, dismiss_staff, s.staff[k]);
    EXPECT_EQ(s.rashod, 0);
    EXPECT_EQ(s.dohod, 0);
}

// An accident sells the building, or dismisses the staff member, by the player's own rule and on the state
// it is given, here a copy; no screen and no global game takes part (the rules do not even link to one).
// The building's half price comes back as the accident's money, not as a sale, and the news waits for the
// season's report.
TEST(Rules, AnAccidentSellsOnTheStateItIsGivenAndLeavesItsNews) {
    GameState owner = new_game(1);
    RecordingEffects fx;
    owner.buildings[BuildingIndex::bar].cena = 10000;
    owner.staff[StaffIndex::vrach].cena = 5000;
    owner.rabocii = 1;
    buy_building(owner, BuildingIndex::bar, fx);
    hire_staff(owner, StaffIndex::vrach, fx);
    owner.bank = 5000;
    GameState s = owner;
    fx.seen.clear();
    fx.state = &s;
    // no robbery (a 0 of 120), the bar's 0 of 130, the doctor's 0 of 50
    RandomSource random = given_draws({0, 0, 0});
    sluchai(s, random, fx);
    EXPECT_EQ(fx.seen, (Seen{"not owned bar", "panel 90000", "no buttons of vrach", "not owned vrach",
                             "panel 90000"}));
    EXPECT_EQ(s.buildings[BuildingIndex::bar].flag, 0);
    EXPECT_EQ(s.buildings[BuildingIndex::bar].est, 0);
    EXPECT_EQ(s.staff[StaffIndex::vrach].flag, 0);
    EXPECT_EQ(s.nalichnie, owner.nalichnie + 5000);
    EXPECT_EQ(s.nedvizimost, 0);
    EXPECT_EQ(s.rashod, 0);
    EXPECT_EQ(s.dohod, 0);
    EXPECT_EQ(s.sostoianie, s.nalichnie + s.bank);
    EXPECT_EQ(s.bookings.avarii - owner.bookings.avarii, 5000);
    EXPECT_EQ(s.bookings.prodazi, owner.bookings.prodazi);
    EXPECT_EQ(s.novost2text, "Бар обонкротился и был продан");
    EXPECT_EQ(s.novost3text, "Врач скончался");
    EXPECT_EQ(s.bank, 5000);
    EXPECT_EQ(owner.buildings[BuildingIndex::bar].flag, -1);
    EXPECT_EQ(random.queued_left(), 0u);
}

// Every price is drawn for the year from its own draw, after a reseed that a repeatable source ignores,
// and the buy/sell screen is told once.
TEST(Rules, TheSeasonsPricesAreDrawnForTheYearAndShownOnce) {
    GameState s = new_game(1);
    RandomSource random;
    random.make_repeatable(1);
    for (std::size_t i = 0; i < kPrices; ++i) random.queue_draw(0);
    RecordingEffects fx;
    cennik(s, random, fx);
    EXPECT_EQ(fx.seen, Seen{"prices"});
    EXPECT_EQ(random.queued_left(), 0u);
    // 1999: a = 0.5, b = 1/3; round(0.5 × 499 + 1000) to the even neighbour
    EXPECT_EQ(s.cenarabochego, 1250);
    EXPECT_EQ(s.buildings[BuildingIndex::bar].cena, 10000);
    EXPECT_EQ(s.possessions[PossessionIndex::castle].cena, 1000000);
    EXPECT_EQ(s.staff[StaffIndex::ohrana].cena, 51750);
}

// Each price row stands for the state variable of its name: a price written to its place is that variable's.
TEST(Rules, EachPriceRowIsTheStateVariableOfItsName) {
    GameState s;
    for (std::size_t row = 0; row < kPrices; ++row) {
        const StateVariable* variable = find_state_variable(price_variable(row));
        ASSERT_NE(variable, nullptr) << price_variable(row);
        *std::get<i32*>(variable->where(s)) = static_cast<i32>(1000 + row);
    }
    const PriceList prices = prices_of(s);
    for (std::size_t row = 0; row < kPrices; ++row)
        EXPECT_EQ(prices[row], static_cast<i32>(1000 + row)) << price_variable(row);
}

// A spin pays by the number of bets whichever cell won, takes the stakes on a loss, and clears the table.
TEST(Rules, ASpinPaysByTheNumberOfBetsAndClearsTheTable) {
    struct Case {
        std::vector<std::size_t> cells;
        double r;  // round(r × 12) is where the wheel stops
        std::string told;
        i32 tens_after;
    };
    const Case cases[] = {
        {{5}, 5.0 / 12, "Поздравляю, такой выигрыш бывает только раз в жизни", 10 - 1 + 11},
        {{1, 2, 3}, 2.0 / 12, "Поздравляю, вы выиграли много денег", 10 - 3 + 7},
        {{1, 2, 3, 4, 5, 6}, 6.0 / 12, "Поздравляю, выигрыш", 10 - 6 + 8},
        {{5}, 7.0 / 12, "К сожалению вы проиграли", 10 - 1},
        {{}, 0, "Сделайте свои ставки", 10},
    };
    for (const Case& c : cases) {
        CasinoVisit v;
        v.chips.add_units(ChipUnit::ten, 10);
        for (std::size_t cell : c.cells) EXPECT_FALSE(place_bet(v, cell));
        RandomSource random = given_draws({c.r});
        EXPECT_EQ(spin(v, random).text, c.told);
        EXPECT_EQ(v.chips.call[ChipUnit::ten], c.tens_after) << c.told;
        EXPECT_EQ(v.stavki, 0);
        for (std::size_t cell = 1; cell <= CasinoVisit::kCells; ++cell) EXPECT_EQ(v.stavka[cell], 0);
    }
}

// The seventh bet is refused, and so is a bet without ten chips even after the larger units are broken.
TEST(Rules, TheTableTakesSixBetsOfTenChipsAtMost) {
    CasinoVisit v;
    v.chips.add_units(ChipUnit::thirty, 3);
    for (std::size_t cell = 1; cell <= 6; ++cell) EXPECT_FALSE(place_bet(v, cell)) << cell;
    EXPECT_EQ(place_bet(v, 7).text, "Ставки больше не принимаются");
    CasinoVisit poor;
    poor.chips.add_units(ChipUnit::five, 1);
    EXPECT_EQ(place_bet(poor, 1).title, "Нет");
    EXPECT_EQ(poor.stavki, 0);
}
