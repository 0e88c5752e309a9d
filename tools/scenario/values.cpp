// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace scenario {

// Carries values between script tokens and the typed variables behind a ui::ValueRef. describe
// prints a variable, holds compares it with a token and assign writes it; each visits the
// reference with one overload per pointer type. Numbers and flags go through the strict parsers
// here, which take a whole token or nothing, and a token that does not fit leaves the variable as
// it was.
std::optional<double> parse_decimal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character it cannot use, so the test on ptr
    // is what rejects "12abc". It also accepts no leading blank or plus sign.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<long long> parse_integer(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

namespace {

// A bare True or False stands for -1 or 0 where the game keeps a flag as a number.
std::optional<long long> integer_of(const Token& value) {
    // A quoted token is text even when it holds digits: "5" in quotes neither matches nor sets a
    // number.
    if (value.quoted) return std::nullopt;
    if (value.text == "True") return -1;
    if (value.text == "False") return 0;
    return parse_integer(value.text);
}

// Four bare spellings are accepted, with -1 as the numeric form of true; 1 is refused.
std::optional<bool> boolean_of(const Token& value) {
    if (value.quoted) return std::nullopt;
    if (value.text == "True" || value.text == "-1") return true;
    if (value.text == "False" || value.text == "0") return false;
    return std::nullopt;
}

template <class T>
std::optional<std::string> assign_integer(T* target, const Token& value) {
    const auto n = integer_of(value);
    if (!n) return "not a whole number: " + value.text;
    // The range is tested in long long, before the cast: 40000 for a 16-bit variable is reported
    // instead of wrapping to -25536.
    if (*n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) {
        return "out of the variable's range: " + value.text;
    }
    *target = static_cast<T>(*n);
    return std::nullopt;
}

}  // namespace

std::string describe(const ui::ValueRef& where) {
    struct Describe {
        std::string operator()(std::int16_t* v) const { return std::to_string(*v); }
        std::string operator()(std::int32_t* v) const { return std::to_string(*v); }
        std::string operator()(double* v) const {
            char buffer[64];
            // Without a precision to_chars writes the shortest text that reads back as the same
            // double, so 0.1 prints as 0.1. That always fits the buffer.
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *v);
            return std::string(buffer, end);
        }
        std::string operator()(std::string* v) const { return "\"" + *v + "\""; }
        std::string operator()(bool* v) const { return *v ? "True" : "False"; }
    };
    return std::visit(Describe{}, where);
}

bool holds(const ui::ValueRef& where, const Token& value) {
    struct Holds {
        const Token& value;
        // An empty optional equals no number, so a token that does not parse simply does not hold.
        // The comparison is in long long: 65537 does not match a 16-bit 1.
        bool operator()(std::int16_t* v) const { return integer_of(value) == *v; }
        bool operator()(std::int32_t* v) const { return integer_of(value) == *v; }
        bool operator()(double* v) const {
            const auto d = value.quoted ? std::nullopt : parse_decimal(value.text);
            // The tolerance is relative above magnitude 1 and absolute below it: 0.002 for a value
            // of 2000000, 1e-9 for 0.5.
            return d && std::fabs(*d - *v) <= 1e-9 * std::max(1.0, std::fabs(*v));
        }
        // Quoting makes no difference for strings: a bare abc and a quoted "abc" both match.
        bool operator()(std::string* v) const { return value.text == *v; }
        // This compares the parsed flag itself, not whether parsing succeeded, so False holds for
        // a false variable.
        bool operator()(bool* v) const { return boolean_of(value) == *v; }
    };
    return std::visit(Holds{value}, where);
}

std::optional<std::string> assign(const ui::ValueRef& where, const Token& value) {
    struct Assign {
        const Token& value;
        std::optional<std::string> operator()(std::int16_t* v) const { return assign_integer(v, value); }
        std::optional<std::string> operator()(std::int32_t* v) const { return assign_integer(v, value); }
        std::optional<std::string> operator()(double* v) const {
            const auto d = value.quoted ? std::nullopt : parse_decimal(value.text);
            if (!d) return "not a number: " + value.text;
            *v = *d;
            return std::nullopt;
        }
        std::optional<std::string> operator()(std::string* v) const {
            *v = value.text;
            return std::nullopt;
        }
        std::optional<std::string> operator()(bool* v) const {
            const auto b = boolean_of(value);
            if (!b) return "not True or False: " + value.text;
            *v = *b;
            return std::nullopt;
        }
    };
    return std::visit(Assign{value}, where);
}

}  // namespace scenario
