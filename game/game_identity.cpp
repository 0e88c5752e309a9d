// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_identity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr std::size_t kTimeLength = 15;  // "20270103-184012"
// The time, a dash and sixteen hex digits: 15 + 1 + 16 = 32. The format string below must keep to
// this length.
constexpr std::size_t kLength = kTimeLength + 1 + 16;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Lower case only, as %016llx prints it.
bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string new_game_identity() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::random_device device;
    // One draw is shifted into the upper half, the other fills the lower.
    const std::uint64_t drawn = (std::uint64_t{device()} << 32) ^ device();
    // One more for the NUL that snprintf writes; the returned string leaves it out.
    std::array<char, kLength + 1> text{};
    // The clamp keeps the year four digits wide, so the dashes stay where is_game_identity looks
    // for them.
    std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d-%016llx",
                  std::clamp(local.tm_year + 1900, 0, 9999), local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, static_cast<unsigned long long>(drawn));
    return std::string(text.data(), kLength);
}

bool is_game_identity(std::string_view text) {
    if (text.size() != kLength) return false;
    for (std::size_t i = 0; i < kLength; ++i) {
        const char c = text[i];
        // Index 8 parts date from time, index 15 time from hex digits. Only the form counts: a
        // month 99 passes.
        const bool fits = i == 8 || i == kTimeLength ? c == '-'
                          : i < kTimeLength          ? is_digit(c)
                                                     : is_hex_digit(c);
        if (!fits) return false;
    }
    return true;
}
