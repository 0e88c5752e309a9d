#include "game/season/season_turn.h"

#include "game/proverka.h"
#include "game/season/booking.h"
#include "game/season/calendar.h"
#include "game/season/endings.h"
#include "game/season/fate.h"
#include "game/season/health_drift.h"
#include "game/season/last_snapshot.h"
#include "game/season/market.h"
#include "game/season/news.h"
#include "game/season/prices.h"
#include "game/season/social_check.h"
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
    if (t.s.staff[StaffIndex::ohrana].flag != 0) return Outcome::goes_on;
    return pizdelka(t.s, t.random, t.fx);
}

// The report is filled by the news draws and waits for "OK"; the next season starts with an empty one.
Outcome season_report(const Turn& t, const std::string& season, i16 year) {
    t.fx.begin_report(shown_season_name(season), year);
    t.s.strokaitogov = 0;
    for (int i = 0; i < kNewsDraws; ++i) proverkapogoda(t.s, t.random, t.fx);
    return t.fx.show_report();
}

// The season's end up to the report: every step may end the game, and then nothing after it runs.
Outcome season_end(const Turn& t) {
    GameState& s = t.s;
    const std::string season = s.vremia;
    const i16 year = s.god;
    if (advance_calendar(s, t.fx) == Outcome::game_over) return Outcome::game_over;
    clear_bad_news(s);
    social_position_check(s);
    health_drift(s, t.random);
    sluchai(s, t.random, t.fx);
    if (street(t) == Outcome::game_over) return Outcome::game_over;
    if (proverkanadolgojitie(s, t.random, t.fx) == Outcome::game_over) return Outcome::game_over;
    minusdohod(s);
    book_cash(s);
    if (death_of_old_age(s, t.fx) == Outcome::game_over) return Outcome::game_over;
    if (road_accident(s, t.fx) == Outcome::game_over) return Outcome::game_over;
    if (endgame(s, t.fx) == Outcome::game_over) return Outcome::game_over;
    return season_report(t, season, year);
}

}  // namespace

Outcome season_turn(GameState& s, RandomSource& random, History& history, Effects& fx) {
    LastSnapshotEffects last(s, history, fx);
    const Turn t{s, random, last};
    if (season_end(t) == Outcome::game_over) return Outcome::game_over;
    cennikbirza(s, random);
    poroverkabirza(s, fx);
    plusdohod(s);
    cennik(s, random, fx);
    grow_loan(s);
    proverka(s, fx);
    history.record(s);
    return Outcome::goes_on;
}
