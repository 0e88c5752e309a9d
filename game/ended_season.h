// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/history.h"

// A snapshot is taken as a season begins, so its figures are the ones the season before left: every
// screen and file names a figure by the season at whose end it stood. The game's very first snapshot
// stands before any season, at the start of the game.
struct EndedSeason {
    i16 god = 0;
    i16 sezon = 0;  // 0 for the start of the game
};

EndedSeason ended_season(i16 god, i16 sezon);
inline EndedSeason ended_season(const Snapshot& snap) {
    return ended_season(snap.god, snap.sezon);
}

// "Весна 1999" or "Начало игры", as the player reads it.
std::string shown_ended_season(EndedSeason season);
