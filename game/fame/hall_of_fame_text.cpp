/*
 * Turns the hall into text and back. Both directions share the heading, the ending keys and the
 * order of the seven fields, so a change to one side needs the same change on the other. Reading
 * is strict: a single bad line refuses the whole text, and the caller gets a complete hall or
 * nothing.
 */
#include "game/fame/hall_of_fame_text.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kHeading = "Дельцарь: зал славы, версия 1";
constexpr std::size_t kFields = 7;

// A new Ending needs a row here: without one its key is written empty, and the reader then refuses
// the whole hall.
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
    return {};
}

std::optional<Ending> ending_of(std::string_view key) {
    for (const auto& [ending, k] : kEndingKeys)
        if (k == key) return ending;
    return std::nullopt;
}

// The number must fill the field: "12x", " 12" and "+12" all give nothing, and so does 4 when
// `high` is 3.
template <class N>
std::optional<N> number(std::string_view text, N low, N high) {
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Empty parts are kept and there is at least one part, even for an empty line. The parts are views
// into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view line, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = line.find(by, from);
        parts.push_back(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// A name cannot break the file's lines or fields.
std::string one_field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::optional<FameEntry> read_entry(std::string_view line) {
    const auto f = split(line, '\t');
    if (f.size() != kFields) return std::nullopt;
    const auto sloznost = number<i16>(f[0], 1, 3);
    const auto sezoni = number<i32>(f[1], 0, INT32_MAX);
    const auto ending = ending_of(f[2]);
    const auto sostoianie = number<std::int64_t>(f[3], INT64_MIN, INT64_MAX);
    const auto polozenie = number<i16>(f[4], 0, 5);
    if (!sloznost || !sezoni || !ending || !sostoianie || !polozenie || f[5].empty()) return std::nullopt;
    // The name stands last in the line but first in the entry, the date the other way round.
    return FameEntry{std::string(f[6]), *sloznost,  *sezoni,          *ending,
                     *sostoianie,       *polozenie, std::string(f[5])};
}

}  // namespace

std::string hall_text(const HallOfFame& hall) {
    std::string text = std::string(kHeading) + '\n';
    for (const FameEntry& e : hall) {
        text += std::to_string(e.sloznost) + '\t' + std::to_string(e.sezoni) + '\t' +
                std::string(ending_key(e.ending)) + '\t' + std::to_string(e.sostoianie) + '\t' +
                std::to_string(e.polozenie) + '\t' + one_field(e.data) + '\t' + one_field(e.imia) + '\n';
    }
    return text;
}

std::optional<HallOfFame> read_hall_text(std::string_view text) {
    // A text cut off in mid-line lacks the final newline. That newline is dropped before
    // splitting, or an empty last line would refuse every hall.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    auto lines = split(text.substr(0, text.size() - 1), '\n');
    if (lines.front() != kHeading) return std::nullopt;
    HallOfFame hall;
    std::array<std::size_t, 3> counts{};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto entry = read_entry(lines[i]);
        // read_entry admits only difficulties 1 to 3, which keeps the index within `counts`; the
        // missing entry must therefore be tested first.
        if (!entry || ++counts[static_cast<std::size_t>(entry->sloznost - 1)] > kFamePlaces)
            return std::nullopt;
        hall.push_back(std::move(*entry));
    }
    return hall;
}
