// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ending.h"
#include "game/fame/summary.h"
#include "game/game_state.h"

// One game in the hall of fame.
struct FameEntry {
    std::string imia;
    i16 sloznost = 1;
    i32 sezoni = 0;
    Ending ending = Ending::exit;
    std::int64_t sostoianie = 0;
    i16 polozenie = 0;
    std::string data;  // the day it ended, "ДД.ММ.ГГГГ"
    std::string igra;  // the game's identity; empty for a game entered before games had one
    bool kod = false;  // played under a cheat name

    bool operator==(const FameEntry&) const = default;
};

FameEntry fame_entry(const GameSummary& summary, std::string data);

// The best games of each difficulty, each table in its order: a win first, then the higher fortune; of
// two alike the one entered first stands higher.
inline constexpr std::size_t kFamePlaces = 10;
using HallOfFame = std::vector<FameEntry>;

// The entries of one difficulty, best first.
std::vector<FameEntry> fame_table(const HallOfFame& hall, i16 sloznost);

// Enters the game where its table puts it: its place there from 0, or nothing when it is not among the
// best. The table keeps its best kFamePlaces. A game keeps one entry, its latest ending: an entry of the
// same identity goes first, as a game ended again from an earlier save replaces how it ended before.
std::optional<std::size_t> enter_game(HallOfFame& hall, FameEntry entry);
