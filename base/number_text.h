// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A number as it stands in a file or a year: plain decimal digits, a leading minus when negative.
std::string number_text(std::int64_t n);

// A figure the player reads, as the player's language writes it: "9,811,410" in English; in Russian the
// game's own plain digits, "9811410".
std::string figure_text(std::int64_t n);

// The digits in groups of three apart by `mark`, a leading minus when negative.
std::string grouped_text(std::int64_t n, std::string_view mark);

// The marks of a figure set in groups, as on the charts' axes: a thin space between the thousands and a
// comma before a fraction in Russian, "," and "." in English.
std::string_view thousands_mark();
std::string_view decimal_mark();

// An amount of money as the player's language writes it, through the catalogue: "100000$" in Russian,
// "$100,000" in English; the minus before it all.
std::string money_text(std::int64_t n);

// The number written in a text, a fraction rounded to the nearest integer (halves to even); nothing when
// the text holds no number. Blanks around it are ignored; both "." and "," mark a fraction.
std::optional<std::int64_t> read_number(std::string_view text);

}  // namespace base
