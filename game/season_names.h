#pragma once

#include <array>
#include <string_view>

#include "game/numeric.h"

// "Весна", "Лето", "Осень" or "Зима" for seasons 1 to 4; empty for any other number.
inline std::string_view season_name(i16 sezon) {
    constexpr std::array<std::string_view, 4> kSeasonNames{"Весна", "Лето", "Осень", "Зима"};
    if (sezon < 1 || sezon > static_cast<i16>(kSeasonNames.size())) return {};
    return kSeasonNames[static_cast<std::size_t>(sezon - 1)];
}
