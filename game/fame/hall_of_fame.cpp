// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fame/hall_of_fame.h"

#include <algorithm>
#include <utility>

namespace {

// Two entries alike in both respects rank above neither way round. The stable sort and the search
// in enter_game both need that strictness to keep ties in order of entry.
bool ranks_above(const FameEntry& a, const FameEntry& b) {
    const bool a_won = a.ending == Ending::win;
    const bool b_won = b.ending == Ending::win;
    if (a_won != b_won) return a_won;
    return a.sostoianie > b.sostoianie;
}

}  // namespace

FameEntry fame_entry(const GameSummary& summary, std::string data) {
    return {.imia = summary.imia,
            .sloznost = summary.sloznost,
            .sezoni = summary.sezoni,
            .ending = summary.ending,
            .sostoianie = summary.sostoianie,
            .polozenie = summary.polozenie,
            .data = std::move(data),
            .igra = summary.igra,
            .kod = summary.kod};
}

std::vector<FameEntry> fame_table(const HallOfFame& hall, i16 sloznost) {
    std::vector<FameEntry> table;
    std::copy_if(hall.begin(), hall.end(), std::back_inserter(table),
                 [sloznost](const FameEntry& e) { return e.sloznost == sloznost; });
    std::stable_sort(table.begin(), table.end(), ranks_above);
    return table;
}

std::optional<std::size_t> enter_game(HallOfFame& hall, FameEntry entry) {
    // Entries without an identity share the empty one, so matching on it would wipe them all out.
    if (!entry.igra.empty())
        std::erase_if(hall, [&entry](const FameEntry& e) { return e.igra == entry.igra; });
    std::vector<FameEntry> table = fame_table(hall, entry.sloznost);
    // The search lands after every equal entry: with fortunes 900, 500, 500 and 300, a new 500
    // takes place 3.
    const auto at = std::upper_bound(table.begin(), table.end(), entry, ranks_above);
    const auto place = static_cast<std::size_t>(at - table.begin());
    if (place >= kFamePlaces) return std::nullopt;
    const i16 sloznost = entry.sloznost;
    table.insert(at, std::move(entry));
    if (table.size() > kFamePlaces) table.resize(kFamePlaces);
    // The difficulty's old entries give way to the whole table, already in order, so ties still
    // read in order of entry next time. Other difficulties are untouched.
    std::erase_if(hall, [sloznost](const FameEntry& e) { return e.sloznost == sloznost; });
    hall.insert(hall.end(), table.begin(), table.end());
    return place;
}
