// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/history_csv.h"

#include <algorithm>
#include <cctype>

#include "base/say.h"
#include "game/history_fields.h"
#include "game/statement.h"

namespace {

// Turns the game's history into one CSV text and hands it to the file writer. The header and each
// season's row walk the same three groups in the same order: money fields, statement lines,
// company fields. That shared order is all that keeps a figure under its caption, so change both
// together.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Cells apart as the spreadsheets of the player's language expect: a Russian one takes ";", since its
// decimal mark is the comma; an English one takes ",".
char separator() {
    return words::speaks_russian() ? ';' : ',';
}

// A text with a separator or a quote goes in quotes, its quotes doubled.
std::string cell(const std::string& text) {
    // Both separators call for quotes whichever language is spoken: a;"b becomes "a;""b".
    if (text.find_first_of(";,\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string header() {
    const char apart = separator();
    std::string row = words::say("history_csv", "Сезон");
    for (const HistoryField& field : history_fields()) {
        if (field.kind == FieldKind::money) row += apart + cell(shown_caption(field));
    }
    for (const StatementLine& line : statement_lines()) row += apart + cell(shown_caption(line));
    for (const HistoryField& field : history_fields()) {
        if (field.kind == FieldKind::company) row += apart + cell(shown_caption(field));
    }
    return row;
}

// Needs i of at least 1: the season's name comes from the snapshot before, its closing figures
// from snapshot i.
std::string season_row(const History& history, std::size_t i) {
    const char apart = separator();
    const Snapshot& ended = history.snapshots()[i - 1];
    const Snapshot& snap = history.snapshots()[i];
    std::string row = cell(shown_season_label(ended));
    for (const HistoryField& field : history_fields()) {
        if (field.kind == FieldKind::money) row += apart + std::to_string(field.value(snap));
    }
    const Statement st = statement(history, i);
    for (const StatementLine& line : statement_lines()) row += apart + std::to_string(line.amount(st));
    for (const HistoryField& field : history_fields()) {
        if (field.kind == FieldKind::company) row += apart + std::to_string(field.value(snap));
    }
    return row;
}

}  // namespace

std::string history_csv(const History& history) {
    std::string table(kByteOrderMark);
    table += header();
    table += kLineEnd;
    // Starts at 1 because a row needs two snapshots: three give two rows, and none or one leaves
    // the header alone.
    for (std::size_t i = 1; i < history.snapshots().size(); ++i) {
        table += season_row(history, i);
        table += kLineEnd;
    }
    return table;
}

std::string csv_path(const std::string& typed) {
    constexpr std::string_view kExtension = ".csv";
    // A shorter name can't hold the extension, and the subtraction below would wrap round.
    // "Report.CSV" is kept as typed, "report" becomes "report.csv".
    if (typed.size() >= kExtension.size()) {
        std::string tail = typed.substr(typed.size() - kExtension.size());
        // The bytes go in as unsigned char since tolower is undefined for negative values, which
        // UTF-8 Cyrillic can give.
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (tail == kExtension) return typed;
    }
    return typed + std::string(kExtension);
}

std::optional<WriteFailure> write_history_csv(const std::string& path, const History& history) {
    return write_file(path, history_csv(history), NamedBy::player);
}
