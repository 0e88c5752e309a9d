/*
 * Builds an autosave's file name from the year and season, and parses such names back to order the
 * files and pick the ones past a limit. Names that do not parse are dropped before sorting, so
 * other files in the list never take a place or count as surplus. autosave_name and season_order
 * must agree on the format.
 */
#include "game/save/autosave_names.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tuple>

#include "game/season_names.h"

namespace {

constexpr std::string_view kExtension = ".dlr";

// The year and season of an autosave's name, as one number that grows with time; nothing for a name
// that is not an autosave's.
std::optional<std::int64_t> season_order(std::string_view name) {
    if (!name.ends_with(kExtension)) return std::nullopt;
    name.remove_suffix(kExtension.size());
    const std::size_t blank = name.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    int year = 0;
    const std::string_view digits = name.substr(0, blank);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
    // The whole part before the blank must be digits of a year: "1999x" stops early and an empty
    // part is an error, so both are refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    const std::string_view season = name.substr(blank + 1);
    for (i16 sezon = 1; sezon <= 4; ++sezon) {
        // Four seasons a year keep the numbers in step with time: season 4 of 1999 gives 8000 and
        // season 1 of 2000 gives 8001.
        if (season == season_name(sezon)) return std::int64_t{year} * 4 + sezon;
    }
    return std::nullopt;
}

}  // namespace

std::string autosave_name(const GameState& s) {
    return std::to_string(s.god) + " " + std::string(season_name(s.sezon)) + std::string(kExtension);
}

std::vector<AutosaveFile> autosaves_newest_first(const std::vector<AutosaveFile>& files) {
    struct Ordered {
        AutosaveFile file;
        std::int64_t season;
    };
    std::vector<Ordered> autosaves;
    for (const AutosaveFile& file : files) {
        if (const auto season = season_order(file.name)) autosaves.push_back({file, *season});
    }
    std::ranges::sort(autosaves, [](const Ordered& a, const Ordered& b) {
        return std::tie(a.file.written_ns, a.season, a.file.name) >
               std::tie(b.file.written_ns, b.season, b.file.name);
    });
    std::vector<AutosaveFile> newest;
    for (Ordered& ordered : autosaves) newest.push_back(std::move(ordered.file));
    return newest;
}

std::vector<std::string> autosaves_beyond(const std::vector<AutosaveFile>& files, std::size_t kept) {
    const auto newest = autosaves_newest_first(files);
    std::vector<std::string> beyond;
    // With 22 autosaves and a limit of 20 this takes indexes 20 and 21, the oldest two; with no
    // more files than the limit it takes none.
    for (std::size_t i = kept; i < newest.size(); ++i) beyond.push_back(newest[i].name);
    return beyond;
}
