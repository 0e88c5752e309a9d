// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fame/hall_of_fame_text.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// The first version had no line of columns and seven fields, the name last.
constexpr std::string_view kHeadingV1 = "Дельцарь: зал славы, версия 1";
// The reader takes this heading only together with the exact line of columns below.
constexpr std::string_view kHeading = "Дельцарь: зал славы, версия 2";
constexpr std::size_t kFieldsV1 = 7;

// Each entry's fields as the file names them in its second line, the name last.
enum Column : std::size_t { sloznost, sezoni, konec, sostoianie, polozenie, data, igra, kod, imia, kColumns };
// The order must be that of Column, since fields are written and read by position. Renaming or
// moving a column makes the reader refuse files already written under the same heading.
constexpr std::array<std::string_view, kColumns> kColumnNames{
    "sloznost", "sezoni", "konec", "sostoianie", "polozenie", "data", "igra", "kod", "imia"};

// These keys stand in saved files: changing one makes every hall holding it unreadable, as a
// single bad entry refuses the whole text.
constexpr std::array<std::pair<Ending, std::string_view>, 6> kEndingKeys{{
    {Ending::old_age, "starost"},
    {Ending::health, "zdorovie"},
    {Ending::accident, "mashina"},
    {Ending::loan_clock, "kredit"},
    {Ending::win, "pobeda"},
    {Ending::exit, "vihod"},
}};

std::string_view ending_key(Ending how) {
    for (const auto& [ending, key] : kEndingKeys)
        if (ending == how) return key;
    // An ending without a row above is written as an empty key, which ending_of refuses on
    // reading, so each new Ending needs its row.
    return {};
}

std::optional<Ending> ending_of(std::string_view key) {
    for (const auto& [ending, k] : kEndingKeys)
        if (k == key) return ending;
    return std::nullopt;
}

// Reads a whole number that must fill the entire text and lie within low and high. An empty text,
// "12x", "+5" or a figure too big for N gives nothing, as does 4 where the range is 1 to 3.
template <class N>
std::optional<N> number(std::string_view text, N low, N high) {
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Empty parts are kept, so two tabs in a row give an empty field and the field count stays true;
// an empty line gives one empty part. The parts are views into the line, whose text must outlive
// them.
std::vector<std::string_view> split(std::string_view line, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = line.find(by, from);
        parts.push_back(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::string joined(const std::array<std::string_view, kColumns>& fields) {
    std::string line;
    for (const std::string_view field : fields) line += std::string(field) + '\t';
    // Each field has left a tab behind it, and the last of these becomes the line's end.
    line.back() = '\n';
    return line;
}

// A text cannot break the file's lines or fields, nor grow it past what its reader takes; a cut never
// splits a letter.
std::string one_field(std::string text, std::size_t longest) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    if (text.size() <= longest) return text;
    // In UTF-8 the second and later bytes of a letter have the form 10xxxxxx. The cut steps back
    // until it stands on a letter's first byte, and that letter is dropped whole: with two-byte
    // letters and a limit of 5, byte 5 is the middle of the third letter, so the cut moves to 4
    // and two letters stay.
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// An identity too long to keep is left out: a cut one could make two games one.
std::string kept_identity(std::string_view igra) {
    return igra.size() <= kLongestIdentity ? one_field(std::string(igra), kLongestIdentity) : "";
}

// The texts are read as the writer keeps them, so that a hall read and written again reads the same.
std::optional<FameEntry> read_fields(const std::array<std::string_view, kColumns>& f) {
    // The range 1 to 3 also guards read_hall_text, which uses the difficulty as an index into its
    // three counts.
    const auto sloznost_read = number<i16>(f[sloznost], 1, 3);
    const auto sezoni_read = number<i32>(f[sezoni], 0, INT32_MAX);
    const auto ending = ending_of(f[konec]);
    const auto sostoianie_read = number<std::int64_t>(f[sostoianie], INT64_MIN, INT64_MAX);
    const auto polozenie_read = number<i16>(f[polozenie], 0, 5);
    const auto kod_read = number<int>(f[kod], 0, 1);
    std::string date = one_field(std::string(f[data]), kLongestDate);
    if (!sloznost_read || !sezoni_read || !ending || !sostoianie_read || !polozenie_read || !kod_read ||
        date.empty())
        return std::nullopt;
    return FameEntry{.imia = one_field(std::string(f[imia]), kLongestName),
                     .sloznost = *sloznost_read,
                     .sezoni = *sezoni_read,
                     .ending = *ending,
                     .sostoianie = *sostoianie_read,
                     .polozenie = *polozenie_read,
                     .data = std::move(date),
                     .igra = kept_identity(f[igra]),
                     .kod = *kod_read == 1};
}

// An entry of the first version has neither an identity nor a cheat mark.
std::optional<FameEntry> read_entry_v1(std::string_view line) {
    const auto f = split(line, '\t');
    if (f.size() != kFieldsV1) return std::nullopt;
    // The first six columns stand as they did; the missing identity and cheat mark are filled in
    // before the name, which moves from seventh to last.
    return read_fields({f[0], f[1], f[2], f[3], f[4], f[5], "", "0", f[6]});
}

std::optional<FameEntry> read_entry(std::string_view line) {
    const auto f = split(line, '\t');
    // The count is checked before the copy, which would otherwise run past the end of the fixed
    // array.
    if (f.size() != kColumns) return std::nullopt;
    std::array<std::string_view, kColumns> fields{};
    std::copy(f.begin(), f.end(), fields.begin());
    return read_fields(fields);
}

}  // namespace

std::string hall_text(const HallOfFame& hall) {
    std::string text = std::string(kHeading) + '\n' + joined(kColumnNames);
    for (const FameEntry& e : hall) {
        const std::string numbers[] = {std::to_string(e.sloznost), std::to_string(e.sezoni),
                                       std::to_string(e.sostoianie), std::to_string(e.polozenie)};
        // The joined line is built from views into these two arrays, so they are named and live
        // until it is done.
        const std::string texts[] = {one_field(e.data, kLongestDate), kept_identity(e.igra),
                                     one_field(e.imia, kLongestName)};
        // The fields must follow the order of Column, with the ending between the seasons and the
        // fortune.
        text += joined({numbers[0], numbers[1], ending_key(e.ending), numbers[2], numbers[3], texts[0],
                        texts[1], e.kod ? "1" : "0", texts[2]});
    }
    return text;
}

std::optional<HallOfFame> read_hall_text(std::string_view text) {
    // Every line the writer makes ends with a newline, so a text cut off inside its last line is
    // refused.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    // The last newline is taken off first, or the split would end with an empty line that fails to
    // read as an entry.
    auto lines = split(text.substr(0, text.size() - 1), '\n');
    std::size_t first = 1;
    auto read = read_entry;
    if (lines.front() == kHeadingV1) {
        read = read_entry_v1;
    } else if (lines.front() == kHeading && lines.size() >= 2 &&
               std::string(lines[1]) + '\n' == joined(kColumnNames)) {
        first = 2;
    } else {
        return std::nullopt;
    }
    HallOfFame hall;
    std::array<std::size_t, 3> counts{};
    for (std::size_t i = first; i < lines.size(); ++i) {
        auto entry = read(lines[i]);
        // The count goes up before it is compared, so the eleventh entry of one difficulty refuses
        // the whole text, while ten pass.
        if (!entry || ++counts[static_cast<std::size_t>(entry->sloznost - 1)] > kFamePlaces)
            return std::nullopt;
        hall.push_back(std::move(*entry));
    }
    return hall;
}
