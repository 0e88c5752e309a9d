// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/say.h"
#include "game/numeric.h"

inline constexpr std::array<std::string_view, 4> kSeasonNames{
    SAY_LATER("season_names", "Весна"), SAY_LATER("season_names", "Лето"), SAY_LATER("season_names", "Осень"),
    SAY_LATER("season_names", "Зима")};

// "Весна", "Лето", "Осень" or "Зима" for seasons 1 to 4; empty for any other number. The save file, the
// autosaves' names and the state keep this Russian form whatever the player reads.
inline std::string_view season_name(i16 sezon) {
    if (sezon < 1 || sezon > static_cast<i16>(kSeasonNames.size())) return {};
    return kSeasonNames[static_cast<std::size_t>(sezon - 1)];
}

// A season's kept name as the player reads it; a name the game does not know (a loaded file may hold any)
// is shown as it stands.
inline std::string shown_season_name(std::string_view kept) {
    for (std::string_view name : kSeasonNames) {
        if (name == kept) return words::say("season_names", name.data());
    }
    return std::string(kept);
}
