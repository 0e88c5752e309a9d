// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/history_names.h"

#include <algorithm>

#include "game/history.h"
#include "game/history_fields.h"
#include "game/statement.h"
#include "screens/module1.h"
#include "tools/scenario/values.h"

namespace scenario {

namespace {

constexpr std::string_view kHistoria = "historia.";
// The dot keeps these names apart from the ended game's: "itogiigri.kod" does not start with
// "itogi.".
constexpr std::string_view kItogi = "itogi.";

struct Indexed {
    std::string base;
    std::size_t index = 0;
};

// "nalichnie(3)" as its name and index.
std::optional<Indexed> split_index(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos || name.back() != ')') return std::nullopt;
    // For "nalichnie(3)" the bracket is at 9 and the size is 12, so one character from position 10
    // is read: "3".
    const auto index = parse_integer(name.substr(open + 1, name.size() - open - 2));
    if (!index || *index < 0) return std::nullopt;
    return Indexed{name.substr(0, open), static_cast<std::size_t>(*index)};
}

std::string no_snapshot(std::size_t index) {
    return "a snapshot " + std::to_string(index) + ", found " + std::to_string(history().snapshots().size()) +
           " snapshots";
}

// count has no index, so it is answered before the split. Snapshots are numbered from 0: with four
// of them, 0 to 3 can be read. An unknown field is reported before an index out of range.
HistoryReading read_snapshot(const std::string& rest) {
    if (rest == "count") return static_cast<std::int64_t>(history().snapshots().size());
    const auto indexed = split_index(rest);
    const HistoryField* field = indexed ? find_history_field(indexed->base) : nullptr;
    if (!field) return "a figure of the history as historia.FIELD(i), found historia." + rest;
    if (indexed->index >= history().snapshots().size()) return no_snapshot(indexed->index);
    return field->value(history().snapshots()[indexed->index]);
}

// Unlike snapshots, statements begin at 1: with four snapshots, 1 to 3 can be read. Index 0 is
// refused ahead of the range check, so it gets its own message even when the history is empty.
HistoryReading read_statement(const std::string& rest) {
    const auto indexed = split_index(rest);
    const StatementLine* line = indexed ? find_statement_line(indexed->base.c_str()) : nullptr;
    if (!line) return "a line of the statement as itogi.LINE(i), found itogi." + rest;
    if (indexed->index == 0)
        return std::string("a season's statement from itogi.LINE(1), found itogi." + rest);
    if (indexed->index >= history().snapshots().size()) return no_snapshot(indexed->index);
    return line->amount(statement(history(), indexed->index));
}

}  // namespace

bool is_history_name(const std::string& name) {
    return name.starts_with(kHistoria) || name.starts_with(kItogi);
}

// Needs a name that is_history_name accepts: whatever lacks the first prefix is cut as if it began
// with "itogi.".
HistoryReading read_history_name(const std::string& name) {
    if (name.starts_with(kHistoria)) return read_snapshot(name.substr(kHistoria.size()));
    return read_statement(name.substr(kItogi.size()));
}

}  // namespace scenario
