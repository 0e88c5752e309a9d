// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/season/report_money.h"

#include <cstring>

#include "game/statement.h"

namespace {

bool named(const StatementLine& line, const char* name) {
    return std::strcmp(line.name, name) == 0;
}

// The cash's start and end are told whatever the season did. A total repeats lines told beside it; the
// player's own steps at the deposit and the loan are the cash's lines told again, and their start and end
// are the panel's own figures.
bool always_told(const StatementLine& line) {
    return named(line, "nachalo") || named(line, "konec");
}

bool told_when_moved(const StatementLine& line) {
    if (line.total || named(line, "bankshagi") || named(line, "kreditshagi")) return false;
    return line.booked != nullptr || named(line, "sdelki");
}

}  // namespace

std::vector<MoneyLine> season_money(const History& history, const GameState& s) {
    std::vector<MoneyLine> lines;
    if (history.snapshots().empty()) return lines;
    const Statement st = season_so_far(history, s);
    for (const StatementLine& line : statement_lines()) {
        const std::int64_t amount = line.amount(st);
        if (always_told(line) || (told_when_moved(line) && amount != 0))
            lines.push_back({shown_caption(line), amount});
    }
    return lines;
}
