// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "game/game_identity.h"

namespace {

constexpr std::string_view kMagic = "deltsar-history ";
constexpr std::string_view kGameLine = "game ";
constexpr std::string_view kKindColumn = "kind";
constexpr std::string_view kCheckColumn = "check";
constexpr std::size_t kCheckDigits = 8;
constexpr char kSnapshotRow = 's';
constexpr char kSavedRow = 'g';

// Columns that version 1 once wrote under other names, and the figure each is now; a column that is no
// figure any longer has none.
struct FormerColumn {
    std::string_view name;
    std::string_view now;
};
constexpr std::array<FormerColumn, 6> kFormerColumns{{
    {"booked.dohod", "itogdohod"},
    {"booked.dividendy", "itogdividendy"},
    {"booked.rashod", "itograshod"},
    {"booked.proisshestvia", ""},
    {"booked.procenti", "itogprocenti"},
    {"booked.rostkredita", "itogrostkredita"},
}};

// FNV-1a, enough to tell a whole row from one cut short or changed.
std::uint32_t row_check(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

void append_check(std::string& text, std::size_t row_start) {
    std::array<char, kCheckDigits> digits{};
    const std::uint32_t check = row_check(std::string_view(text).substr(row_start));
    for (std::size_t i = 0; i < kCheckDigits; ++i)
        digits[i] = "0123456789abcdef"[(check >> (28 - 4 * i)) & 15];
    text.append(digits.data(), digits.size());
    text += '\n';
}

const std::string& header_columns() {
    static const std::string line = [] {
        std::string names(kKindColumn);
        for (const HistoryField& field : history_fields()) names += "," + field.name;
        return names + "," + std::string(kCheckColumn) + "\n";
    }();
    return line;
}

// A figure's widest text: its sign and every digit.
std::size_t widest_figure(const HistoryField& field) {
    return std::max(std::to_string(field.lowest).size(), std::to_string(field.highest).size());
}

std::size_t widest_row() {
    static const std::size_t widest = [] {
        std::size_t bytes = 2 + kCheckDigits + 1;  // the kind and its comma, the check and the LF
        for (const HistoryField& field : history_fields()) bytes += widest_figure(field) + 1;
        return bytes;
    }();
    return widest;
}

// One row, its figures written straight into the text.
void append_row(std::string& text, char kind, const Snapshot& snap) {
    const std::size_t start = text.size();
    std::array<char, 24> digits{};
    text += kind;
    text += ',';
    for (const HistoryField& field : history_fields()) {
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), field.value(snap)).ptr;
        text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        text += ',';
    }
    append_check(text, start);
}

// Room for the rows is made once, from the length of the row of the game as saved: a game's rows are much
// alike, its last ones the longest, and all far shorter than the widest the figures' ranges allow.
void append_rows(std::string& text, const Snapshots& snapshots, std::size_t from, const GameState& saved,
                 const Bookings& pending) {
    const Snapshot last = take_snapshot(saved, pending);
    const std::size_t start = text.size();
    append_row(text, kSavedRow, last);
    const std::size_t rows = snapshots.size() - std::min(from, snapshots.size());
    text.reserve(start + (rows + 1) * (text.size() - start + 16));
    text.resize(start);
    for (std::size_t i = from; i < snapshots.size(); ++i) append_row(text, kSnapshotRow, snapshots[i]);
    append_row(text, kSavedRow, last);
}

// The lines of the text, each without its LF, and whether a last line lacks its LF.
struct Lines {
    std::vector<std::string_view> whole;
    bool torn = false;
};

Lines lines_of(std::string_view bytes) {
    Lines lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            lines.torn = true;
            break;
        }
        lines.whole.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::optional<int> version_of(std::string_view line) {
    if (!line.starts_with(kMagic)) return std::nullopt;
    line.remove_prefix(kMagic.size());
    int version = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), version);
    if (error != std::errc{} || end != line.data() + line.size() || line.starts_with('0'))
        return std::nullopt;
    return version;
}

// The comma-separated whole numbers of a line, exactly `count` of them.
std::optional<std::vector<std::int64_t>> numbers_of(std::string_view line, std::size_t count) {
    std::vector<std::int64_t> numbers;
    numbers.reserve(count);
    const char* at = line.data();
    const char* end = line.data() + line.size();
    while (numbers.size() < count) {
        std::int64_t value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error != std::errc{} || stop == at) return std::nullopt;
        numbers.push_back(value);
        const bool last = numbers.size() == count;
        if (last ? stop != end : (stop == end || *stop != ',')) return std::nullopt;
        at = stop + 1;
    }
    return numbers;
}

std::vector<std::string_view> names_of(std::string_view line) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        names.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}

const HistoryField* field_named(std::string_view name, const std::vector<HistoryField>& fields) {
    for (const HistoryField& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// What the file's columns hold: a figure of `fields` each, or nothing for a column the game no longer keeps.
struct Columns {
    std::vector<const HistoryField*> figures;
    std::vector<const HistoryField*> missing;  // figures of `fields` that the file does not hold
};

std::optional<Columns> columns_of(const std::vector<std::string_view>& names,
                                  const std::vector<HistoryField>& fields) {
    Columns columns;
    for (const std::string_view name : names) {
        const HistoryField* field = field_named(name, fields);
        if (!field) {
            const auto former = std::ranges::find(kFormerColumns, name, &FormerColumn::name);
            if (former == kFormerColumns.end()) return std::nullopt;
            field = former->now.empty() ? nullptr : field_named(former->now, fields);
        }
        if (field && std::ranges::count(columns.figures, field) > 0) return std::nullopt;
        columns.figures.push_back(field);
    }
    for (const HistoryField& field : fields) {
        if (std::ranges::count(columns.figures, &field) == 0) columns.missing.push_back(&field);
    }
    return columns;
}

struct Row {
    char kind = kSnapshotRow;
    Snapshot snap;
};

std::optional<Snapshot> snapshot_of(std::string_view figures, const Columns& columns) {
    const auto numbers = numbers_of(figures, columns.figures.size());
    if (!numbers) return std::nullopt;
    Snapshot snap;
    for (std::size_t i = 0; i < columns.figures.size(); ++i) {
        if (columns.figures[i] && !columns.figures[i]->set(snap, (*numbers)[i])) return std::nullopt;
    }
    for (const HistoryField* field : columns.missing) {
        if (field->derive && !field->set(snap, field->derive(snap))) return std::nullopt;
    }
    return snap;
}

// A row of version 2: its kind, its figures, and the check of all that comes before the check.
std::optional<Row> checked_row(std::string_view line, const Columns& columns) {
    if (line.size() < 2 + kCheckDigits + 1 || line[1] != ',') return std::nullopt;
    if (line[0] != kSnapshotRow && line[0] != kSavedRow) return std::nullopt;
    const std::string_view checked = line.substr(0, line.size() - kCheckDigits);
    if (!checked.ends_with(',')) return std::nullopt;
    std::uint32_t check = 0;
    const std::string_view digits = line.substr(checked.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), check, 16);
    if (error != std::errc{} || end != digits.data() + digits.size() || check != row_check(checked))
        return std::nullopt;
    auto snap = snapshot_of(checked.substr(2, checked.size() - 3), columns);
    if (!snap) return std::nullopt;
    return Row{line[0], *snap};
}

// The figures of the game itself, as far as the file holds them; what its season booked is no figure of
// the state.
bool same_figures(const Snapshot& kept, const Snapshot& loaded, const Columns& columns) {
    for (const HistoryField* field : columns.figures) {
        if (field && field->kind != FieldKind::booked && field->value(kept) != field->value(loaded))
            return false;
    }
    return true;
}

// The rows of a file after its header; version 1 knows no kinds: its last row is the game as saved.
std::optional<std::vector<Row>> rows_of(const std::vector<std::string_view>& lines, std::size_t first,
                                        int version, const Columns& columns) {
    std::vector<Row> rows;
    rows.reserve(lines.size() - first);
    for (std::size_t i = first; i < lines.size(); ++i) {
        std::optional<Row> row;
        if (version == 1) {
            if (auto snap = snapshot_of(lines[i], columns)) row = Row{kSnapshotRow, *snap};
        } else {
            row = checked_row(lines[i], columns);
        }
        if (!row) return std::nullopt;
        rows.push_back(*row);
    }
    if (version == 1 && !rows.empty()) rows.back().kind = kSavedRow;
    return rows;
}

// The snapshots up to the last row that is the loaded game: a snapshot is taken with them and leaves
// nothing booked; a saved game is not, and its row holds what its season had booked.
std::optional<KeptHistory> kept_up_to_match(const std::vector<Row>& rows, const Snapshot& loaded,
                                            const Columns& columns, bool match_last_only) {
    std::size_t match = rows.size();
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (same_figures(rows[i].snap, loaded, columns)) {
            match = i;
            break;
        }
        if (match_last_only) break;
    }
    if (match == rows.size() ||
        static_cast<std::size_t>(std::ranges::count(rows, kSnapshotRow, &Row::kind)) > kMostSnapshots)
        return std::nullopt;
    KeptHistory kept;
    kept.snapshots.reserve(match + 1);
    for (std::size_t i = 0; i < match; ++i) {
        if (rows[i].kind == kSnapshotRow) kept.snapshots.push_back(rows[i].snap);
    }
    if (rows[match].kind == kSnapshotRow) {
        kept.snapshots.push_back(rows[match].snap);
    } else {
        kept.pending = rows[match].snap.booked;
    }
    if (kept.snapshots.empty()) return std::nullopt;
    return kept;
}

}  // namespace

std::size_t most_history_bytes() {
    // Every snapshot, and a saved game beside each.
    return kMagic.size() + 8 + kGameLine.size() + 40 + header_columns().size() +
           2 * kMostSnapshots * widest_row();
}

std::string history_file_text(const Snapshots& snapshots, const GameState& saved, const Bookings& pending,
                              std::string_view identity) {
    std::string text = std::string(kMagic) + std::to_string(kHistoryVersion) + "\n" + std::string(kGameLine) +
                       std::string(identity) + "\n" + header_columns();
    append_rows(text, snapshots, 0, saved, pending);
    return text;
}

std::string history_rows_text(const Snapshots& snapshots, std::size_t from, const GameState& saved,
                              const Bookings& pending) {
    std::string text;
    append_rows(text, snapshots, from, saved, pending);
    return text;
}

std::optional<KeptHistory> read_history_file_text(std::string_view bytes, const GameState& loaded,
                                                  const std::vector<HistoryField>& fields) {
    const Lines lines = lines_of(bytes);
    if (lines.whole.empty()) return std::nullopt;
    const auto version = version_of(lines.whole[0]);
    if (!version || *version < 1 || *version > kHistoryVersion) return std::nullopt;
    // Version 1 was written whole; a row being added to a later one may be cut short by a crash, and
    // what comes before it still holds.
    if (*version == 1 && lines.torn) return std::nullopt;
    std::size_t next = 1;
    std::string identity;
    if (*version >= 2) {
        if (lines.whole.size() < 2 || !lines.whole[1].starts_with(kGameLine)) return std::nullopt;
        identity = std::string(lines.whole[1].substr(kGameLine.size()));
        // None for a history kept from before games had one; anything else must be an identity.
        if (!identity.empty() && !is_game_identity(identity)) return std::nullopt;
        next = 2;
    }
    if (lines.whole.size() <= next) return std::nullopt;
    auto names = names_of(lines.whole[next]);
    if (*version >= 2) {
        if (names.size() < 2 || names.front() != kKindColumn || names.back() != kCheckColumn)
            return std::nullopt;
        names = std::vector(names.begin() + 1, names.end() - 1);
    }
    const auto columns = columns_of(names, fields);
    if (!columns) return std::nullopt;
    auto rows = rows_of(lines.whole, next + 1, *version, *columns);
    if (!rows || rows->empty()) return std::nullopt;
    auto kept = kept_up_to_match(*rows, take_snapshot(loaded, {}), *columns, *version == 1);
    if (!kept) return std::nullopt;
    kept->identity = std::move(identity);
    return kept;
}

std::string history_path(const std::string& save_path) {
    return save_path + ".history";
}
