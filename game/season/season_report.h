// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/numeric.h"

// The season report "Итоги сезона:" as the rules fill it: the season it sums up, in the player's language,
// and its lines in order, line i written where the game's counter `strokaitogov` stood at i.
struct SeasonReport {
    // Three pending news and three news draws of two lines each.
    static constexpr int kMostLines = 9;

    std::string season;
    i16 year = 0;
    std::vector<std::string> lines;
};
