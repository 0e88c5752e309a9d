#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace base {

std::string number_text(std::int64_t n) {
    return std::to_string(n);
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
        if (s.front() == '-') plain += '-';
        s.remove_prefix(1);
    }
    // Leading zeros add nothing to the number and do not count against its length.
    bool any_digit = false;
    std::size_t digits = 0;
    bool fraction = false;
    for (char c : s) {
        if (is_digit(c)) {
            if (c != '0' || digits > 0 || fraction) ++digits;
            plain += c;
            any_digit = true;
        } else if ((c == '.' || c == ',') && !fraction) {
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
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace base
