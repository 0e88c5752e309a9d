// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/date_text.h"

#include <charconv>
#include <optional>
#include <utility>

#include "base/say.h"

namespace base {
namespace {

// Writes a day as text by walking a date pattern, chosen anew on each call by the language spoken.
// Runs of d, M or y become numbers and other characters are copied. A day kept in Russian form is
// first split and checked, then goes through the same walk. The English pattern is one shared
// string, so replacing it changes the dates written afterwards.
constexpr std::string_view kRussianPattern = "dd.MM.yyyy";

std::string& english_pattern() {
    static std::string pattern = "M/d/yy";
    return pattern;
}

std::string padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// The length of the run of `letter` at the pattern's start.
std::size_t run_of(std::string_view pattern, char letter) {
    std::size_t n = 0;
    while (n < pattern.size() && pattern[n] == letter) ++n;
    return n;
}

std::string field(char letter, std::size_t run, int year, int month, int day) {
    // The year 2005 gives "2005" for four letters or more and "05" for fewer.
    if (letter == 'y') return run >= 4 ? padded(year, 4) : padded(year % 100, 2);
    return padded(letter == 'M' ? month : day, run >= 2 ? 2 : 1);
}

std::optional<int> read_part(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole part must be digits read to the end, so "1x" is refused and not taken as 1.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void use_english_date_pattern(std::string pattern) {
    english_pattern() = std::move(pattern);
}

std::string date_text(int year, int month, int day) {
    std::string_view pattern = words::speaks_russian() ? kRussianPattern : english_pattern();
    std::string text;
    while (!pattern.empty()) {
        const char c = pattern.front();
        const bool letter = c == 'd' || c == 'M' || c == 'y';
        const std::size_t run = letter ? run_of(pattern, c) : 1;
        // With "M/d/yy", 7 March 2024 becomes "3/7/24". A run is at least one character long, so
        // the pattern shrinks on each pass and the loop ends.
        text += letter ? field(c, run, year, month, day) : std::string(1, c);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string shown_date(std::string_view kept) {
    // The length is tested first, which keeps the indexes and the cuts below inside the text.
    if (kept.size() != kRussianPattern.size() || kept[2] != '.' || kept[5] != '.') return std::string(kept);
    const auto day = read_part(kept.substr(0, 2));
    const auto month = read_part(kept.substr(3, 2));
    const auto year = read_part(kept.substr(6, 4));
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12)
        return std::string(kept);
    return date_text(*year, *month, *day);
}

}  // namespace base
