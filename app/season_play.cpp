// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season_play.h"

#include <utility>

#include "app/game_over.h"
#include "game/season/season_turn.h"
#include "screens/module1.h"
#include "screens/season/report.h"

bool play_season() {
    SeasonOutcome outcome = season_turn(game(), random_source(), history(), effects());
    if (outcome.ending) {
        show_game_over(*outcome.ending);
        return false;
    }
    // The program may have ended while the report was open: then no season follows.
    if (!show_season_report(std::move(outcome.report))) return false;
    next_season(game(), random_source(), history(), effects());
    return true;
}
