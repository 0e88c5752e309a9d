// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

// The autosaves, one a season: each game's in a folder of its own, named by the game's identity, beside
// the game's history; each autosave named by its place in the order of play and by its season, in the
// player's language ("00042 Лето 1999.dlr"). The place counts every autosave of every game, so that the
// newest of all is the one with the highest number, whatever the clock said when it was written.

inline constexpr std::size_t kAutosavesKept = 20;   // of the game being played
inline constexpr std::size_t kOtherGamesKept = 10;  // the last autosave of each of the last other games

// The history of a game's autosaves, in its folder.
inline constexpr std::string_view kGameHistoryName = "history";

std::string autosave_name(std::uint64_t place, const GameState& s);

// The place of a name the autosave wrote itself; nothing for any other name.
std::optional<std::uint64_t> autosave_place(std::string_view name);

// The history that goes with a save file: its game's history for an autosave, the file beside it for any
// other.
std::string history_of_save(const std::string& save_path);
// Whether the file is an autosave in a game's folder, whose game goes on when it is loaded.
bool is_game_autosave(const std::string& save_path);

// An autosave named as the game once named them, before each game had its folder ("1999 Лето.dlr"): its
// year and season as one number that grows with time; nothing for any other name.
std::optional<std::int64_t> former_autosave_season(std::string_view name);

// A game's folder as listed: its name, its autosaves' places and names, and whether its history is there.
struct GameFolder {
    std::string name;
    std::vector<std::pair<std::uint64_t, std::string>> autosaves;
    bool history = false;

    std::uint64_t newest() const;
};

// What the autosave ring removes, in this order: histories, then autosaves, then the folders left empty.
// Paths are relative to the autosave folder.
struct RingRemovals {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The current game keeps its newest `kAutosavesKept`; of the other games, the `kOtherGamesKept` last
// played keep their newest autosave; a game with no autosave left loses its history and its folder.
RingRemovals ring_removals(const std::vector<GameFolder>& games, std::string_view current);
