// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/fame_names.h"

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/fame/hall_of_fame_text.h"
#include "screens/info/fame_keeper.h"
#include "screens/module1.h"
#include "tools/scenario/values.h"

namespace scenario {

namespace {

constexpr std::string_view kItogiIgri = "itogiigri.";
constexpr std::string_view kZal = "zal.";

using SummaryFigure = std::int64_t (*)(const GameSummary&);

// Field names of itogiigri and how each is read. A lambda becomes a SummaryFigure only if it
// returns exactly std::int64_t, so narrower fields need the return type spelled out. The count is
// part of the type: a new row needs it raised, and a count larger than the rows would leave
// entries with an empty name and a null function.
constexpr std::array<std::pair<std::string_view, SummaryFigure>, 16> kSummaryFigures{{
    {"sloznost", [](const GameSummary& g) -> std::int64_t { return g.sloznost; }},
    {"sezoni", [](const GameSummary& g) -> std::int64_t { return g.sezoni; }},
    {"vozrast", [](const GameSummary& g) -> std::int64_t { return g.vozrast; }},
    {"sostoianie", [](const GameSummary& g) { return g.sostoianie; }},
    {"chistiikapital", [](const GameSummary& g) { return g.chistiikapital; }},
    {"maksimum", [](const GameSummary& g) { return g.maksimum.amount; }},
    {"polozenie", [](const GameSummary& g) -> std::int64_t { return g.polozenie; }},
    {"luchshii", [](const GameSummary& g) { return g.luchshii.amount; }},
    {"hudshii", [](const GameSummary& g) { return g.hudshii.amount; }},
    {"zdaniia", [](const GameSummary& g) { return g.zdaniia; }},
    {"dividendy", [](const GameSummary& g) { return g.dividendy; }},
    {"birja", [](const GameSummary& g) { return g.birja; }},
    {"kazino", [](const GameSummary& g) { return g.kazino; }},
    {"procenti", [](const GameSummary& g) { return g.procenti; }},
    {"rostkredita", [](const GameSummary& g) { return g.rostkredita; }},
    {"kod", [](const GameSummary& g) -> std::int64_t { return g.kod; }},
}};

using EntryFigure = std::int64_t (*)(const FameEntry&);

// The fields of one entry in the hall. pobeda is computed, not stored: 1 when the ending is
// Ending::win, 0 for any other ending.
constexpr std::array<std::pair<std::string_view, EntryFigure>, 5> kEntryFigures{{
    {"sezoni", [](const FameEntry& e) -> std::int64_t { return e.sezoni; }},
    {"sostoianie", [](const FameEntry& e) { return e.sostoianie; }},
    {"polozenie", [](const FameEntry& e) -> std::int64_t { return e.polozenie; }},
    {"pobeda", [](const FameEntry& e) -> std::int64_t { return e.ending == Ending::win; }},
    {"kod", [](const FameEntry& e) -> std::int64_t { return e.kod; }},
}};

// Serves both tables above: the return type is the table's own function pointer, so an unknown
// name can come back as null. Callers must test it before the call.
template <class Table>
auto find_figure(const Table& table, std::string_view name) -> decltype(table.front().second) {
    for (const auto& [key, figure] : table)
        if (key == name) return figure;
    return nullptr;
}

// The field's name is checked before the game, so a misspelt field is reported as such even when
// no game has ended.
HistoryReading read_summary(const std::string& rest) {
    const SummaryFigure figure = find_figure(kSummaryFigures, rest);
    if (!figure) return "a figure of the summary as itogiigri.FIELD, found itogiigri." + rest;
    const auto& ended = module1().fame.ended;
    if (!ended) return std::string("a game that has ended, found none");
    return figure(ended->summary);
}

// "sostoianie(1,0)" as its name and its numbers.
std::optional<std::pair<std::string, std::vector<std::int64_t>>> split_numbers(const std::string& name) {
    const auto open = name.find('(');
    // Once a bracket is found the name can't be empty, which back() relies on.
    if (open == std::string::npos || name.back() != ')') return std::nullopt;
    std::vector<std::int64_t> numbers;
    std::size_t from = open + 1;
    // Each round reads up to the next comma or bracket. In "sostoianie(1,0)" it starts at 11,
    // stops at the comma at 12 and takes 1, then stops at the bracket at 14 and takes 0. The next
    // search starts past the end and finds nothing.
    for (std::size_t at; (at = name.find_first_of(",)", from)) != std::string::npos; from = at + 1) {
        const auto n = parse_integer(name.substr(from, at - from));
        if (!n || *n < 0) return std::nullopt;
        numbers.push_back(*n);
    }
    return std::pair{name.substr(0, open), std::move(numbers)};
}

// The hall as the file holds it; reading never sets a file aside.
std::variant<HallOfFame, std::string> hall_on_disk() {
    std::ifstream in(hall_of_fame_path(), std::ios::binary);
    // A file that can't be opened counts as a hall without entries, not as a problem: zal.count(1)
    // then reads an empty hall.
    if (!in) return HallOfFame{};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto hall = read_hall_text(text);
    if (!hall) return std::string("a hall of fame file that reads, found another");
    return std::move(*hall);
}

// count takes the table's number alone, the fields take it with an entry's index. Tables run from
// 1 to 3, entries from 0: with two entries, 0 and 1 are read and 2 is reported.
HistoryReading read_hall(const HallOfFame& hall, const std::string& rest) {
    const auto split = split_numbers(rest);
    const bool counted = split && split->first == "count" && split->second.size() == 1;
    const EntryFigure figure =
        split && split->second.size() == 2 ? find_figure(kEntryFigures, split->first) : nullptr;
    // The order matters: counted or figure is set only when split holds numbers, so split is not
    // touched when the name failed to split.
    if ((!counted && !figure) || split->second[0] < 1 || split->second[0] > 3)
        return "a hall of fame name as zal.count(D), zal.FIELD(D,i) or zal.mesto, found zal." + rest;
    const auto table = fame_table(hall, static_cast<i16>(split->second[0]));
    if (counted) return static_cast<std::int64_t>(table.size());
    const auto i = static_cast<std::size_t>(split->second[1]);
    if (i >= table.size())
        return "an entry " + std::to_string(i) + ", found " + std::to_string(table.size()) + " entries";
    return figure(table[i]);
}

// mesto comes from the game that ended last, not from the file, so it is answered before the file
// is read. Places are kept from 0 and told from 1: place 0 reads as 1, and 0 means no ended game
// or no place in the hall.
HistoryReading read_zal(const std::string& rest) {
    if (rest == "mesto") {
        const auto& ended = module1().fame.ended;
        return static_cast<std::int64_t>(ended && ended->place ? *ended->place + 1 : 0);
    }
    auto hall = hall_on_disk();
    if (const auto* problem = std::get_if<std::string>(&hall)) return *problem;
    return read_hall(std::get<HallOfFame>(hall), rest);
}

}  // namespace

bool is_fame_name(const std::string& name) {
    return name.starts_with(kItogiIgri) || name.starts_with(kZal);
}

// A name without the first prefix is taken to start with "zal." unchecked, hence the need to ask
// is_fame_name first.
HistoryReading read_fame_name(const std::string& name) {
    if (name.starts_with(kItogiIgri)) return read_summary(name.substr(kItogiIgri.size()));
    return read_zal(name.substr(kZal.size()));
}

}  // namespace scenario
