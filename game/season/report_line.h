// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/season/season_report.h"

// Report line: the text goes into t(strokaitogov) of the report, and strokaitogov moves on by one.
void report_line(GameState& s, SeasonReport& report, std::string text);
