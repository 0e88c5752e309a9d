// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/autosave_names.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <tuple>

#include "base/say.h"
#include "game/game_identity.h"
#include "game/history_file.h"
#include "game/season_names.h"

namespace {

constexpr std::string_view kExtension = ".dlr";
// A minimum width, not a limit: it keeps names in place order when sorted as text, up to 99999.
constexpr std::size_t kPlaceDigits = 5;

// A whole number written as the game writes it: no sign but a leading minus, no leading zero.
template <typename Number>
std::optional<Number> plain_number(std::string_view digits) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // from_chars also takes "007" and "-0"; writing the value back gives "7" and "0", which differ
    // from the text, so both are refused.
    if (std::to_string(value) != digits) return std::nullopt;
    return value;
}

// 42 becomes "00042", while 123456 keeps its six digits.
std::string place_text(std::uint64_t place) {
    std::string digits = std::to_string(place);
    if (digits.size() < kPlaceDigits) digits.insert(0, kPlaceDigits - digits.size(), '0');
    return digits;
}

// A season's name in any language: letters only, of any alphabet.
bool is_word(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte of a non-ASCII UTF-8 character is 0x80 or above, so such letters pass without
        // being decoded. Blanks and digits are refused.
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

std::string_view file_name_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view folder_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A bare file name lies in the current folder, hence the dot.
    return slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash);
}

}  // namespace

// Place 42 in the year 2003 gives "00042", the season's word and "2003.dlr", parted by single
// blanks. autosave_place reads this form back, so the two must change together.
std::string autosave_name(std::uint64_t place, const GameState& s) {
    const std::string_view season = season_name(s.sezon);
    const std::string word =
        season.empty() ? words::say("autosave", "Сезон").str() : shown_season_name(season);
    return place_text(place) + " " + word + " " + std::to_string(s.god) + std::string(kExtension);
}

// Splits the name at its first and last blank into place, season word and year. The season and the
// year are only checked for their form; the place alone is returned.
std::optional<std::uint64_t> autosave_place(std::string_view name) {
    if (!name.ends_with(kExtension)) return std::nullopt;
    name.remove_suffix(kExtension.size());
    const std::size_t first = name.find(' ');
    const std::size_t last = name.rfind(' ');
    // Equal positions mean a single blank, so one of the three parts is lacking.
    if (first == std::string_view::npos || first == last) return std::nullopt;
    if (!is_word(name.substr(first + 1, last - first - 1))) return std::nullopt;
    if (!plain_number<i16>(name.substr(last + 1))) return std::nullopt;
    const std::string_view digits = name.substr(0, first);
    if (digits.size() < kPlaceDigits ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t place = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    // Each place has one accepted spelling: "000042" reads as 42, is written back as "00042" and
    // is refused. A place too large for 64 bits fails in from_chars.
    if (error != std::errc{} || place_text(place) != digits) return std::nullopt;
    return place;
}

bool is_game_autosave(const std::string& save_path) {
    // Both the file's name and its folder's must fit, so a save that merely bears an autosave's
    // name in some other folder keeps a history of its own.
    return autosave_place(file_name_of(save_path)) && is_game_identity(file_name_of(folder_of(save_path)));
}

std::string history_of_save(const std::string& save_path) {
    // The autosaves of one game share a single history in their folder; any other save has one
    // derived from its own path.
    if (!is_game_autosave(save_path)) return history_path(save_path);
    return std::string(folder_of(save_path)) + "/" + std::string(kGameHistoryName);
}

// Reads names with the year first, then the season as season_name gives it, and returns a number
// that orders them by time.
std::optional<std::int64_t> former_autosave_season(std::string_view name) {
    constexpr int kFirstYear = 1999;  // the year every game begins in
    if (!name.ends_with(kExtension)) return std::nullopt;
    name.remove_suffix(kExtension.size());
    const std::size_t blank = name.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto year = plain_number<i16>(name.substr(0, blank));
    if (!year || *year < kFirstYear) return std::nullopt;
    const std::string_view season = name.substr(blank + 1);
    for (i16 sezon = 1; sezon <= static_cast<i16>(kSeasonNames.size()); ++sezon) {
        // Four seasons to a year make the numbers run on: season 4 of 1999 is 8000 and season 1 of
        // 2000 is 8001.
        if (season == season_name(sezon)) return std::int64_t{*year} * 4 + sezon;
    }
    return std::nullopt;
}

// Gives 0 for a folder without autosaves.
std::uint64_t GameFolder::newest() const {
    std::uint64_t newest = 0;
    for (const auto& [place, name] : autosaves) newest = std::max(newest, place);
    return newest;
}

// Only decides what should go and touches no file; the paths returned are relative to the autosave
// folder. The current game keeps up to kAutosavesKept autosaves, the kOtherGamesKept other games
// with the highest newest places keep one each, and the rest lose autosaves, history and folder.
RingRemovals ring_removals(const std::vector<GameFolder>& games, std::string_view current) {
    RingRemovals removals;
    std::vector<const GameFolder*> others;
    for (const GameFolder& game : games) {
        // A game without autosaves cannot take one of the kept places; unless it is the current
        // one, it falls to the removals below.
        if (game.name != current && !game.autosaves.empty()) others.push_back(&game);
    }
    std::ranges::sort(others, [](const GameFolder* a, const GameFolder* b) {
        // Highest newest place first; the name settles a tie, so the choice does not depend on the
        // order the folders were listed in.
        return std::tuple(a->newest(), a->name) > std::tuple(b->newest(), b->name);
    });
    // The pointers lead into games, which is not changed here, so the address of each element
    // below finds its entry. The min keeps the range inside a shorter list.
    const std::set<const GameFolder*> last_played(others.begin(),
                                                  others.begin() + std::min(others.size(), kOtherGamesKept));
    for (const GameFolder& game : games) {
        const bool is_current = game.name == current;
        const std::size_t kept = is_current ? kAutosavesKept : last_played.contains(&game) ? 1 : 0;
        auto newest_first = game.autosaves;
        // The pairs compare by place first, so the newest leads and everything from index kept on
        // is older. With places 7, 9 and 8 and one kept, 9 stays while 8 and 7 go.
        std::ranges::sort(newest_first, std::greater{});
        if (kept == 0 && !is_current && game.history)
            removals.files.push_back(game.name + "/" + std::string(kGameHistoryName));
        for (std::size_t i = kept; i < newest_first.size(); ++i)
            removals.files.push_back(game.name + "/" + newest_first[i].second);
        // The current game's folder is never listed, even when it holds no autosave yet.
        if (kept == 0 && !is_current) removals.folders.push_back(game.name);
    }
    // What a game's removal leaves of its history is removed before its autosaves, so that a kill in
    // between never leaves a history without its autosave that the next ring would not sweep.
    // (The iterator form: clang 14's ranges refuse the range form with this library.)
    std::stable_partition(removals.files.begin(), removals.files.end(), [](const std::string& path) {
        return path.ends_with("/" + std::string(kGameHistoryName));
    });
    return removals;
}
