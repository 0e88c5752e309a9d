#include "game/season/season_turn.h"

#include <memory>

#include "app/kapitor.h"
#include "game/history.h"
#include "game/season/booking.h"
#include "game/season/calendar.h"
#include "game/season/endings.h"
#include "game/season/fate.h"
#include "game/season/health_drift.h"
#include "game/season/market.h"
#include "game/season/news.h"
#include "game/season/prices.h"
#include "game/season/social_check.h"
#include "screens/module1.h"
#include "screens/season/report.h"
#include "ui/program.h"

namespace {

constexpr int kNewsDraws = 3;

// Bad news acts in the season of its news only.
void clear_bad_news() {
    for (Company& company : game().companies) company.krizis = 0;
}

// Guards spare the player the street.
Outcome street() {
    if (game().staff[StaffIndex::ohrana].flag != 0) return Outcome::goes_on;
    return pizdelka();
}

// The report is filled by the news draws and waits for "OK"; the next season starts with an empty one.
Outcome season_report(const std::string& season, i16 year) {
    et& report = ui::screen<et>();
    const auto keep = report.shared_from_this();
    report.set_season(season, year);
    game().strokaitogov = 0;
    for (int i = 0; i < kNewsDraws; ++i) proverkapogoda();
    report.show_modal();
    report.discard();
    return ui::Program::current().ended() ? Outcome::game_over : Outcome::goes_on;
}

// The season's cash lines as they are booked, for the season statement.
void book_season(SeasonBookings& booked) {
    const GameState& s = game();
    booked.dohod = s.dohod;
    booked.dividendy = season_dividends(s);
    booked.rashod = -std::int64_t{s.rashod};
    book_cash();
}

// The season's end up to the report: every step may end the game, and then nothing after it runs.
Outcome season_end(SeasonBookings& booked) {
    const std::string season = game().vremia;
    const i16 year = game().god;
    const i32 deposit_before = game().bank;
    if (advance_calendar() == Outcome::game_over) return Outcome::game_over;
    booked.procenti = std::int64_t{game().bank} - deposit_before;
    clear_bad_news();
    social_position_check();
    health_drift();
    const i32 cash_before = game().nalichnie;
    sluchai();
    if (street() == Outcome::game_over) return Outcome::game_over;
    booked.proisshestvia = std::int64_t{game().nalichnie} - cash_before;
    if (proverkanadolgojitie() == Outcome::game_over) return Outcome::game_over;
    minusdohod();
    book_season(booked);
    if (death_of_old_age() == Outcome::game_over) return Outcome::game_over;
    if (road_accident() == Outcome::game_over) return Outcome::game_over;
    if (endgame() == Outcome::game_over) return Outcome::game_over;
    return season_report(season, year);
}

}  // namespace

void season_turn() {
    SeasonBookings booked;
    if (season_end(booked) == Outcome::game_over) return;
    cennikbirza();
    poroverkabirza();
    plusdohod();
    cennik();
    const i32 loan_before = game().kredit;
    grow_loan();
    booked.rostkredita = std::int64_t{game().kredit} - loan_before;
    proverka();
    history().record(game(), booked);
}
