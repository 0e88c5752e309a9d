// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/effects.h"
#include "game/ending.h"
#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"
#include "game/season/season_report.h"

// What the end of a season leaves for the program to show: the way the game ended in it, or else the
// season's report.
struct SeasonOutcome {
    std::optional<Ending> ending;
    SeasonReport report;
};

// "Конец сезона" up to the report: the season ends, money is booked, fate strikes and the news is drawn
// into the report. A season that ends the game is kept in the history as any other season is, its fortune
// counted afresh; the program then shows the game-over screen instead of the report.
SeasonOutcome season_turn(GameState& s, RandomSource& random, History& history, Effects& fx);

// After the report is closed, the next season begins: every price moves on and the history keeps the season.
void next_season(GameState& s, RandomSource& random, History& history, Effects& fx);
