// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ended_season.h"

#include "base/say.h"
#include "game/season_names.h"

namespace {

constexpr i16 kFirstYear = 1999;
constexpr i16 kSeasonsAYear = 4;

}  // namespace

EndedSeason ended_season(i16 god, i16 sezon) {
    // This check has to come before the next: without it the first season, 1999 and 1, would give
    // season 4 of 1998. After it, 2000 and 1 gives 1999 and 4.
    if (god == kFirstYear && sezon == 1) return {god, 0};
    if (sezon <= 1) return {static_cast<i16>(god - 1), kSeasonsAYear};
    return {god, static_cast<i16>(sezon - 1)};
}

std::string shown_ended_season(EndedSeason season) {
    if (season.sezon == 0) return words::say("ended_season", "Начало игры");
    return shown_season_name(season_name(season.sezon)) + " " + std::to_string(season.god);
}
