// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/history.h"

// What a figure of a snapshot tells: when it was taken, the money then, the panel's outlook for the season
// to come, what the season that ended booked, or a company.
enum class FieldKind { calendar, money, outlook, booked, company };

// What a history can hold, so that every sum over it stays a 64-bit number whatever a file says: every
// season of the calendar's 65 536 years twice over; on one line a season's bookings at most 128 times the
// most cash there can be, far beyond what a season's deals move; the stakes, the net worth and a season's
// dividends at most twice all ten companies held whole at the highest price.
inline constexpr std::size_t kMostSnapshots = std::size_t{1} << 19;
inline constexpr std::int64_t kMostBooked = std::int64_t{1} << 38;
inline constexpr std::int64_t kMostWorth = std::int64_t{1} << 42;

// One figure of a snapshot: the game's own variable name, the column header of the history table, where
// the snapshot keeps it, both ways, and the range the game can reach. A history file that lacks the
// figure's column takes it from `derive`, or as 0.
struct HistoryField {
    std::string name;
    std::string caption;
    FieldKind kind;
    std::int64_t (*read)(const Snapshot& snap, std::size_t index);
    // False, and the snapshot unchanged, for a value outside the figure's type.
    bool (*write)(Snapshot& snap, std::size_t index, std::int64_t value);
    std::size_t index = 0;  // which company or which booking line
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    std::int64_t (*derive)(const Snapshot& snap) = nullptr;

    std::int64_t value(const Snapshot& snap) const { return read(snap, index); }
    // False, and the snapshot unchanged, for a value outside the figure's range.
    bool set(Snapshot& snap, std::int64_t v) const {
        return v >= lowest && v <= highest && write(snap, index, v);
    }
};

// god, sezon, the money figures, the outlook, itog<line> for each booking line, then stoimost<company> and
// pr<company> for the ten companies.
const std::vector<HistoryField>& history_fields();
const HistoryField* find_history_field(std::string_view name);

// The season a snapshot was taken in: "Весна 1999", in Russian whatever the player reads, as the export
// writes it; the shown label is the one the player reads.
std::string season_label(const Snapshot& snap);
std::string shown_season_label(const Snapshot& snap);

// The figure's column header as the player reads it; `caption` itself stays the Russian one.
std::string shown_caption(const HistoryField& field);
