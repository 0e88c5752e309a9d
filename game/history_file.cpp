/*
 * Writes the history as lines of comma-separated figures and reads it back. Both ways follow
 * history_fields(), so the header and the rows always have the same columns in the same order.
 * Reading goes from lines to numbers to snapshots and gives up at the first thing that does not
 * fit, so a damaged file never yields part of a history. The last row is the saved game itself: it
 * is compared with the loaded state and then taken off the list.
 */
#include "game/history_file.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "game/history_fields.h"

namespace {

constexpr std::string_view kFirstLine = "deltsar-history 1";

std::string header() {
    std::string line;
    for (const HistoryField& field : history_fields()) line += field.name + ",";
    // Every name brings a comma, and the last comma becomes the line's end; append_row ends its
    // rows the same way.
    line.back() = '\n';
    return line;
}

// Written straight into the file's text: the autosave writes every row of the history each season.
void append_row(std::string& text, const Snapshot& snap) {
    // The longest 64-bit number has 20 characters with its sign, so the conversion always has room
    // and its error need not be tested.
    char digits[24];
    for (const HistoryField& field : history_fields()) {
        const auto end = std::to_chars(digits, digits + sizeof digits, field.value(snap)).ptr;
        text.append(digits, end);
        text += ',';
    }
    text.back() = '\n';
}

// The lines of the text, each without its LF; nothing when the last line lacks its LF.
std::optional<std::vector<std::string_view>> lines_of(std::string_view bytes) {
    // A file cut off in the middle of a line is refused here.
    if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        // Always finds an LF, because the last byte is one. The views point into the caller's
        // bytes and must not outlive them.
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The comma-separated whole numbers of a line, exactly `count` of them.
std::optional<std::vector<std::int64_t>> numbers_of(std::string_view line, std::size_t count) {
    std::vector<std::int64_t> numbers;
    const char* at = line.data();
    const char* end = line.data() + line.size();
    while (numbers.size() < count) {
        std::int64_t value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        // Refuses an empty figure, as in "1,,2", a leading space or plus sign, and a number too
        // large for 64 bits.
        if (error != std::errc{} || stop == at) return std::nullopt;
        numbers.push_back(value);
        const bool last = numbers.size() == count;
        // The last number must end the line and each other one must be followed by a comma. For
        // two figures "1,2" passes, while "1", "1,2," and "1,2,3" do not. The test against end
        // comes first, so nothing past the line is read.
        if (last ? stop != end : (stop == end || *stop != ',')) return std::nullopt;
        at = stop + 1;
    }
    return numbers;
}

std::optional<Snapshot> snapshot_of(std::string_view line) {
    const auto& fields = history_fields();
    const auto numbers = numbers_of(line, fields.size());
    if (!numbers) return std::nullopt;
    Snapshot snap;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A number can be well formed and still too large for its figure; then the whole line is
        // refused.
        if (!fields[i].set(snap, (*numbers)[i])) return std::nullopt;
    }
    return snap;
}

// The figures of the game itself; what its season booked is no figure of the state.
bool same_figures(const Snapshot& a, const Snapshot& b) {
    // The loaded state is given empty bookings for this comparison, so booked figures would differ
    // whenever the season had booked something.
    for (const HistoryField& field : history_fields()) {
        if (field.kind != FieldKind::booked && field.value(a) != field.value(b)) return false;
    }
    return true;
}

}  // namespace

std::string history_file_text(const Snapshots& snapshots, const GameState& saved, const Bookings& pending) {
    std::string text = std::string(kFirstLine) + "\n" + header();
    // Only an estimate, with a row taken to be about as long as the two heading lines; longer rows
    // just make the text grow.
    text.reserve(text.size() * (snapshots.size() + 2));
    for (const Snapshot& snap : snapshots) append_row(text, snap);
    append_row(text, take_snapshot(saved, pending));
    return text;
}

std::optional<KeptHistory> read_history_file_text(std::string_view bytes, const GameState& loaded) {
    const auto lines = lines_of(bytes);
    // Four lines are the least: the format, the names, one snapshot and the saved game.
    if (!lines || lines->size() < 4 || (*lines)[0] != kFirstLine) return std::nullopt;
    // Kept in a variable so that the view taken from it below stays valid. Its LF is left off, as
    // lines_of has cut it from the file's line.
    const std::string names = header();
    if ((*lines)[1] != std::string_view(names).substr(0, names.size() - 1)) return std::nullopt;
    Snapshots snapshots;
    snapshots.reserve(lines->size() - 2);
    for (std::size_t i = 2; i < lines->size(); ++i) {
        auto snap = snapshot_of((*lines)[i]);
        if (!snap) return std::nullopt;
        snapshots.push_back(*snap);
    }
    // A copy, not a reference, since pop_back destroys the row while its figures and bookings are
    // still needed.
    const Snapshot saved = snapshots.back();
    snapshots.pop_back();
    if (!same_figures(saved, take_snapshot(loaded, {}))) return std::nullopt;
    return KeptHistory{std::move(snapshots), saved.booked};
}

std::string history_path(const std::string& save_path) {
    return save_path + ".history";
}
