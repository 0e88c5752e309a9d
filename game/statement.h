// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/history.h"

// How the cash, the deposit and the loan went from one snapshot to the next, line by line as the rules
// booked them. `sdelki` is what the booked cash lines leave of the cash's change: zero while every move
// of money is booked.
struct Statement {
    std::int64_t nachalo = 0;
    Bookings booked;
    std::int64_t proisshestvia = 0;  // the accidents and the street together
    std::int64_t sdelki = 0;
    std::int64_t konec = 0;
    std::int64_t banknachalo = 0;
    std::int64_t bankkonec = 0;
    std::int64_t kreditnachalo = 0;
    std::int64_t kreditkonec = 0;
};

// The statement of the season that ended with snapshot `i`, 1 <= i < the number of snapshots.
Statement statement(const History& history, std::size_t i);
// The statement from one snapshot to another.
Statement statement_between(const Snapshot& before, const Snapshot& after);
// The statement of the season under way, from its start to the state as it is now.
Statement season_so_far(const History& history, const GameState& s);

// What the deposit's and the loan's own lines leave of their change: zero while every move is booked.
std::int64_t bank_rest(const Statement& st);
std::int64_t kredit_rest(const Statement& st);

// The statement's lines under their own names and captions: the cash from start to end, then the deposit
// and the loan, each from start to end. A total line sums lines beside it and is no line of the sum.
struct StatementLine {
    const char* name;
    const char* caption;
    BookingPart part;
    std::int64_t Statement::*own = nullptr;    // a line of the statement's own, or
    std::int64_t Bookings::*booked = nullptr;  // a booked line
    bool total = false;

    std::int64_t amount(const Statement& st) const { return own ? st.*own : st.booked.*booked; }
};

inline constexpr std::size_t kStatementLineCount = kBookingLines.size() + 8;
const std::array<StatementLine, kStatementLineCount>& statement_lines();
const StatementLine* find_statement_line(const char* name);
// The line's caption as the player reads it; `caption` itself stays the Russian of the table.
std::string shown_caption(const StatementLine& line);
