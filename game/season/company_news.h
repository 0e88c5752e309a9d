// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/season/season_report.h"

// One company-news draw of the season report: prints the pending accident news, then rolls the news
// and marks the company that it hits.
void proverkapogoda(GameState& s, RandomSource& random, SeasonReport& report);
