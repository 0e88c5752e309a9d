// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/season_turn.h"

#include "game/deals/stake_prices.h"
#include "game/proverka.h"
#include "game/season/accidents.h"
#include "game/season/booking.h"
#include "game/season/calendar.h"
#include "game/season/company_news.h"
#include "game/season/endings.h"
#include "game/season/health_drift.h"
#include "game/season/lifespan.h"
#include "game/season/market.h"
#include "game/season/prices.h"
#include "game/season/social_check.h"
#include "game/season/street_incidents.h"
#include "game/season_names.h"

namespace {

constexpr int kNewsDraws = 3;

// One season's turn: the state it changes, the random source it draws from, what it shows.
struct Turn {
    GameState& s;
    RandomSource& random;
    Effects& fx;
};

// Bad news acts in the season of its news only.
void clear_bad_news(GameState& s) {
    for (Company& company : s.companies) company.krizis = 0;
}

// Guards spare the player the street.
Outcome street(const Turn& t) {
    if (t.s.staff[StaffIndex::ohrana].flag != 0) return kGoesOn;
    return pizdelka(t.s, t.random, t.fx);
}

// The report is filled by the news draws; the next season starts with an empty one.
SeasonReport season_report(const Turn& t, const std::string& season, i16 year) {
    SeasonReport report{shown_season_name(season), year, {}};
    report.lines.reserve(SeasonReport::kMostLines);
    t.s.strokaitogov = 0;
    for (int i = 0; i < kNewsDraws; ++i) proverkapogoda(t.s, t.random, report);
    return report;
}

// The season's end up to the report: every step may end the game, and then nothing after it runs.
Outcome season_end(const Turn& t) {
    GameState& s = t.s;
    if (const Outcome ended = advance_calendar(s, t.fx)) return ended;
    clear_bad_news(s);
    social_position_check(s);
    health_drift(s, t.random);
    sluchai(s, t.random, t.fx);
    if (const Outcome ended = street(t)) return ended;
    if (const Outcome ended = proverkanadolgojitie(s, t.random, t.fx)) return ended;
    minusdohod(s);
    book_cash(s);
    if (const Outcome ended = death_of_old_age(s, t.fx)) return ended;
    if (const Outcome ended = road_accident(s, t.fx)) return ended;
    return endgame(s, t.fx);
}

}  // namespace

SeasonOutcome season_turn(GameState& s, RandomSource& random, History& history, Effects& fx) {
    const Turn t{s, random, fx};
    const std::string season = s.vremia;
    const i16 year = s.god;
    if (const Outcome ended = season_end(t)) {
        // The fortune as after any other season, from what the player holds at the end.
        proverka(s);
        history.record(s);
        return {ended, {}};
    }
    return {std::nullopt, season_report(t, season, year)};
}

void next_season(GameState& s, RandomSource& random, History& history, Effects& fx) {
    cennikbirza(s, random);
    poroverkabirza(s, fx);
    plusdohod(s);
    cennik(s, random, fx);
    grow_loan(s);
    proverka(s, fx);
    history.record(s);
}
