#include "season/season_turn.h"

#include <memory>

#include "core/kapitor.h"
#include "core/module1.h"
#include "season/booking.h"
#include "season/calendar.h"
#include "season/endings.h"
#include "season/fate.h"
#include "season/health_drift.h"
#include "season/market.h"
#include "season/news.h"
#include "season/prices.h"
#include "season/report.h"
#include "season/social_check.h"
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

// The season's end up to the report: every step may end the game, and then nothing after it runs.
Outcome season_end() {
    const std::string season = game().vremia;
    const i16 year = game().god;
    if (advance_calendar() == Outcome::game_over) return Outcome::game_over;
    clear_bad_news();
    social_position_check();
    health_drift();
    sluchai();
    if (street() == Outcome::game_over) return Outcome::game_over;
    if (proverkanadolgojitie() == Outcome::game_over) return Outcome::game_over;
    minusdohod();
    book_cash();
    if (death_of_old_age() == Outcome::game_over) return Outcome::game_over;
    if (road_accident() == Outcome::game_over) return Outcome::game_over;
    if (endgame() == Outcome::game_over) return Outcome::game_over;
    return season_report(season, year);
}

}  // namespace

void season_turn() {
    if (season_end() == Outcome::game_over) return;
    cennikbirza();
    poroverkabirza();
    plusdohod();
    cennik();
    grow_loan();
    proverka();
}
