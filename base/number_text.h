#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A number as the screens show it: plain decimal digits, a leading minus when negative.
std::string number_text(std::int64_t n);

// The number written in a text, a fraction rounded to the nearest integer (halves to even); nothing when
// the text holds no number. Blanks around it are ignored; both "." and "," mark a fraction.
std::optional<std::int64_t> read_number(std::string_view text);

}  // namespace base
