// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/turn_floor.h"

#include <array>

#include "base/number_text.h"
#include "base/say.h"

namespace {

// Plays one season directly on the game state, then writes out its figures as texts and a
// snapshot. The turn moves the calendar, throws for misfortunes, settles cash, redraws the market
// and prices, and ends with loan, interest and wealth. All steps share one generator, so the order
// and number of draws decide every later figure.
i16 die(RandomSource& random, double size) {
    return saturate_round<i16>(random.next() * size);
}

void calendar_and_health(GameState& s, RandomSource& random) {
    if (++s.sezon == 5) {
        s.sezon = 1;
        ++s.god;
        // Credits the interest that the previous turn left in `procenti`, once a year as season 4
        // rolls over to 1. The sum is made in 64 bits, so it saturates instead of overflowing.
        s.bank = saturate<i32>(std::int64_t{s.bank} + s.procenti);
    }
    s.kubik = die(random, 20);
    if (s.kubik == 2) s.zdorovie = static_cast<i16>(s.zdorovie > -5 ? s.zdorovie - 1 : -5);
}

void fate(GameState& s, RandomSource& random) {
    const int guards = s.staff[StaffIndex::ohrana].flag == -1 ? 30 : 0;
    // The throw stands left of `&&`, so it is drawn even when the bank is empty. The guard widens
    // the range: at `sloznost` 1 it is 150 instead of 120, making a 10 rarer.
    if (die(random, guards + 140 - 20 * s.sloznost) == 10 && s.bank > 0) s.bank = 0;
    if (die(random, guards + 150 - 20 * s.sloznost) == 0 && s.buildings[BuildingIndex::bar].flag == -1)
        s.novost2 = -1;
    if (die(random, guards + 70 - 20 * s.sloznost) == 0 && s.staff[StaffIndex::vrach].flag == -1)
        s.novost3 = -1;
    s.kubikdraka = die(random, 40 - 5 * s.sloznost);
    s.kubik = die(random, 20);
    if (s.kubik == 10) ++s.dolgojitie;
    for (int i = 0; i < 3; ++i) s.kubiknovosti = die(random, 150);
}

void market(GameState& s, RandomSource& random) {
    random.reseed_from_clock();
    const double k = round_half_even(random.next() * (4 * s.sloznost + 45));
    for (std::size_t i = 0; i < kCompanies; ++i) {
        Company& c = s.companies.at(i);
        // Two statements fix which draw raises the value and which lowers it; inside one
        // expression their order would be unspecified.
        const double r1 = random.next();
        const double r2 = random.next();
        c.stoimost =
            saturate_round<i32>(r1 * 400000 + c.stoimost - c.krizis * 250000.0 - s.sloznost * r2 * 100000 +
                                (k == static_cast<double>(i + 1) ? 10000000 : 0));
        c.dahod = saturate_round<i32>(c.stoimost / 100.0 / 100.0 * c.pr);
        c.prodazaakcii = saturate_round<i32>(c.stoimost * 10.0 / 100 / 100);
        c.stoimostakcii = saturate_round<i32>(c.stoimost * 25.0 / 100 / 100);
    }
}

void prices(GameState& s, RandomSource& random) {
    random.reseed_from_clock();
    const double a = (s.god - 1998) / 2.0;
    const double b = (s.god - 1998) / 3.0;
    std::array<i32, 19> drawn{};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Each entry takes exactly one draw. In 2000, a draw of 0.5 gives 500 + 500 + 1000 = 2000
        // for the first four, 1333 for entries 4 to 12 and 1500 for the rest.
        drawn[i] =
            saturate_round<i32>((i < 4 ? a * (s.god - 1500) : (i < 13 ? b : a) * random.next() * 1000) +
                                (i < 4 ? random.next() * 1000 : 0) + 1000);
    }
    s.cenarabochego = drawn[0];
    for (std::size_t i = 0; i < kBuildings; ++i) s.buildings.at(i).cena = drawn[4 + i];
    for (std::size_t i = 0; i < kPossessions; ++i) s.possessions.at(i).cena = drawn[13 + i];
}

}  // namespace

void turn_floor(GameState& s, RandomSource& random) {
    calendar_and_health(s, random);
    fate(s, random);
    std::int64_t dividends = 0;
    // Summed before `market` rewrites `dahod`, so these are the dividends of the previous prices.
    for (const Company& c : s.companies) dividends += c.dahod;
    s.nalichnie = saturate<i32>(std::int64_t{s.nalichnie} + s.dohod - dividends - s.rashod + dividends);
    market(s, random);
    prices(s, random);
    s.kredit = saturate_round<i32>(s.kredit + s.kredit * 5.0 / 100);
    // Taken after any robbery has emptied the bank; 2000 in the bank gives 100.
    s.procenti = saturate_round<i32>(s.bank * 5.0 / 100);
    s.sostoianie = saturate<i32>(std::int64_t{s.nedvizimost} + s.nalichnie + s.bank);
}

void shown_season_floor(const GameState& s, std::vector<std::string>& texts, Snapshots& kept) {
    texts.clear();
    const std::array<i32, 9> report{s.dohod,  s.rashod,      s.nalichnie,  s.bank,   s.procenti,
                                    s.kredit, s.nedvizimost, s.sostoianie, s.rabocii};
    for (const i32 figure : report)
        texts.push_back(words::say("bench", "За сезон: %1 долларов").arg(base::number_text(figure)).str());
    const std::array<i32, 13> panel{s.vozrast, s.nalichnie, s.nedvizimost, s.bank,   s.procenti,
                                    s.kredit,  s.rabocii,   s.sostoianie,  s.rashod, s.dohod,
                                    s.god,     s.sezon,     s.sloznost};
    for (const i32 figure : panel) texts.push_back(base::number_text(figure));
    // Adds one snapshot a call and drops none, so the caller limits the length of `kept`.
    kept.push_back(take_snapshot(s, s.bookings));
}
