// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/statement.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/say.h"

namespace {

// What the lines of one part booked together.
std::int64_t booked_in(const Bookings& b, BookingPart part) {
    // Each table line holds a pointer to a member of Bookings, so the same loop reads whichever
    // bookings are passed in. A part without lines gives 0.
    std::int64_t sum = 0;
    for (const BookingLine& line : kBookingLines) {
        if (line.part == part) sum += b.*line.amount;
    }
    return sum;
}

// Leaves `booked` null. A non-null `own` is what amount() and shown_caption() use to tell the two
// sorts of line apart.
constexpr StatementLine own(const char* name, const char* caption, BookingPart part,
                            std::int64_t Statement::*member, bool total = false) {
    return {.name = name, .caption = caption, .part = part, .own = member, .total = total};
}

// Leaves `own` null, which sends amount() to the statement's bookings for the figure.
constexpr StatementLine booked(const BookingLine& line) {
    return {.name = line.name, .caption = line.caption, .part = line.part, .booked = line.amount};
}

void add_booked(std::vector<StatementLine>& lines, BookingPart part) {
    for (const BookingLine& line : kBookingLines) {
        if (line.part == part) lines.push_back(booked(line));
    }
}

// The booked lines in their order, each part opened by its start and closed by its end.
std::array<StatementLine, kStatementLineCount> make_lines() {
    std::vector<StatementLine> lines{own("nachalo", SAY_LATER("statement", "Наличные в начале сезона"),
                                         BookingPart::cash, &Statement::nachalo)};
    add_booked(lines, BookingPart::cash);
    // Marked as a total because it repeats avarii and ulica; adding it to the other cash lines
    // would count that money twice.
    lines.push_back(own("proisshestvia", SAY_LATER("statement", "Происшествия и улица, всего"),
                        BookingPart::cash, &Statement::proisshestvia, true));
    // Placed before the closing cash, so the opening cash, the booked lines and this remainder add
    // up to the line below.
    lines.push_back(own("sdelki", SAY_LATER("statement", "Не разнесено по строкам"), BookingPart::cash,
                        &Statement::sdelki));
    lines.push_back(own("konec", SAY_LATER("statement", "Наличные в конце сезона"), BookingPart::cash,
                        &Statement::konec));
    lines.push_back(own("banknachalo", SAY_LATER("statement", "Вклад в начале сезона"), BookingPart::deposit,
                        &Statement::banknachalo));
    add_booked(lines, BookingPart::deposit);
    lines.push_back(own("bankkonec", SAY_LATER("statement", "Вклад в конце сезона"), BookingPart::deposit,
                        &Statement::bankkonec));
    lines.push_back(own("kreditnachalo", SAY_LATER("statement", "Кредит в начале сезона"), BookingPart::loan,
                        &Statement::kreditnachalo));
    add_booked(lines, BookingPart::loan);
    lines.push_back(own("kreditkonec", SAY_LATER("statement", "Кредит в конце сезона"), BookingPart::loan,
                        &Statement::kreditkonec));
    // The copy does not check the size. The 8 in kStatementLineCount stands for the eight own()
    // lines above, and each booking line must belong to one of the three parts. A further own line
    // needs that number raised, or the copy runs past the array; a line too few leaves an entry
    // with a null name, which find_statement_line() would pass to strcmp.
    std::array<StatementLine, kStatementLineCount> table{};
    std::copy(lines.begin(), lines.end(), table.begin());
    return table;
}

}  // namespace

Statement statement(const History& history, std::size_t i) {
    // The index is unsigned, so i = 0 would wrap to the largest size_t instead of meaning "before
    // the first".
    return statement_between(history.snapshots().at(i - 1), history.snapshots().at(i));
}

Statement season_so_far(const History& history, const GameState& s) {
    // Needs at least one snapshot for back(). The closing side is a temporary snapshot of the
    // present state with its pending bookings; the history itself is const here.
    return statement_between(history.snapshots().back(), take_snapshot(s, history.pending(s)));
}

Statement statement_between(const Snapshot& before, const Snapshot& after) {
    Statement st{.nachalo = before.nalichnie,
                 .booked = after.booked,
                 .proisshestvia = after.booked.avarii + after.booked.ulica,
                 .konec = after.nalichnie,
                 .banknachalo = before.bank,
                 .bankkonec = after.bank,
                 .kreditnachalo = before.kredit,
                 .kreditkonec = after.kredit};
    // Worked out after the other fields because it reads them. With cash going from 1000 to 1300
    // and 250 booked, 50 is left over; a negative result means the bookings claim more than the
    // cash rose.
    st.sdelki = st.konec - st.nachalo - booked_in(st.booked, BookingPart::cash);
    return st;
}

// The same remainder for the deposit: from 500 to 620 with 100 booked leaves 20. It is computed on
// demand and, unlike sdelki, has no field or line in the statement.
std::int64_t bank_rest(const Statement& st) {
    return st.bankkonec - st.banknachalo - booked_in(st.booked, BookingPart::deposit);
}

std::int64_t kredit_rest(const Statement& st) {
    return st.kreditkonec - st.kreditnachalo - booked_in(st.booked, BookingPart::loan);
}

// The table is made once and kept, so the pointers find_statement_line() returns into it stay
// good.
const std::array<StatementLine, kStatementLineCount>& statement_lines() {
    static const std::array<StatementLine, kStatementLineCount> lines = make_lines();
    return lines;
}

const StatementLine* find_statement_line(const char* name) {
    // Compares the text, not the pointers, so a name from any source will match; an unknown one
    // gives nullptr.
    for (const StatementLine& line : statement_lines()) {
        if (std::strcmp(line.name, name) == 0) return &line;
    }
    return nullptr;
}

std::string shown_caption(const StatementLine& line) {
    // A caption is looked up in the context of the table it came from, so the context has to
    // follow the sort of line.
    return line.own ? words::say("statement", line.caption) : words::say("bookings", line.caption);
}
