#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/history.h"

// One figure of a snapshot: the game's own variable name, the column header of the history table and
// where the snapshot keeps it, both ways.
struct HistoryField {
    std::string name;
    std::string caption;
    std::int64_t (*read)(const Snapshot& snap, std::size_t company);
    // False, and the snapshot unchanged, for a value outside the figure's range.
    bool (*write)(Snapshot& snap, std::size_t company, std::int64_t value);
    std::size_t company = 0;  // which company, for the per-company figures

    std::int64_t value(const Snapshot& snap) const { return read(snap, company); }
    bool set(Snapshot& snap, std::int64_t v) const { return write(snap, company, v); }
};

// god, sezon, the money figures, then stoimost<company> and pr<company> for the ten companies.
const std::vector<HistoryField>& history_fields();
const HistoryField* find_history_field(std::string_view name);

// The season a snapshot was taken in, as the charts name it: "Весна 1999".
std::string season_label(const Snapshot& snap);
