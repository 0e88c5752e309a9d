// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/report_line.h"

#include <utility>

// Appends the text and counts it; the counter stops at the i16 limit instead of wrapping.
void report_line(GameState& s, SeasonReport& report, std::string text) {
    report.lines.push_back(std::move(text));
    s.strokaitogov = saturate<i16>(s.strokaitogov + 1);
}
