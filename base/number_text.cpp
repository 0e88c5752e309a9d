// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/say.h"

namespace base {

// Converts between whole numbers and the text a file or a player sees. Figures for the player pass
// through figure_text, which groups digits only outside Russian, and money_text builds on it.
// Reading goes the other way and takes no account of the language.
std::string number_text(std::int64_t n) {
    return std::to_string(n);
}

std::string grouped_text(std::int64_t n, std::string_view mark) {
    const std::string digits = std::to_string(n);
    const std::size_t first = n < 0 ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A mark goes in when the digits left are a multiple of three: 1234567 gets one with 6 and
        // with 3 left, "1,234,567". The test against `first` keeps 123456 from starting with a
        // mark.
        if (i > first && (digits.size() - i) % 3 == 0) text += mark;
        text += digits[i];
    }
    return text;
}

std::string figure_text(std::int64_t n) {
    return words::speaks_russian() ? number_text(n) : grouped_text(n, thousands_mark());
}

std::string_view thousands_mark() {
    return words::speaks_russian() ? "\u2009" : ",";
}

std::string_view decimal_mark() {
    return words::speaks_russian() ? "," : ".";
}

std::string money_text(std::int64_t n) {
    const std::string amount = words::say("money", "%1$").arg(figure_text(n < 0 ? -n : n));
    // The minus is added after the catalogue has placed the currency sign, so it stands before
    // both.
    return n < 0 ? "-" + amount : amount;
}

namespace {

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int64_t> read_number(std::string_view text) {
    std::string_view s = trim_blanks(text);
    std::string plain;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        // A plus is dropped because from_chars does not accept one.
        if (s.front() == '-') plain += '-';
        s.remove_prefix(1);
    }
    // Leading zeros add nothing to the number and do not count against its length.
    bool any_digit = false;
    std::size_t digits = 0;
    bool fraction = false;
    for (char c : s) {
        if (is_digit(c)) {
            // "007.50" counts three digits: the 7 and both after the mark.
            if (c != '0' || digits > 0 || fraction) ++digits;
            plain += c;
            any_digit = true;
        } else if ((c == '.' || c == ',') && !fraction) {
            // A comma becomes the point that from_chars expects. Grouped figures are therefore not
            // read as such: "1,234" gives 1, and a second mark gives nothing.
            plain += '.';
            fraction = true;
        } else {
            return std::nullopt;
        }
    }
    // Seventeen digits keep the value exact in a double; longer texts are out of every range anyway.
    if (!any_digit || digits > 17) return std::nullopt;
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);  // not the locale's own form
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace base
