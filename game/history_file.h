// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/history.h"
#include "game/history_fields.h"

// The history kept with a save, so that the charts go on after a load. Its text, every line ending in LF:
//
//     deltsar-history 2
//     game 20270103-184012-3f9a2c1b7d4e5f60
//     kind,god,sezon,...,check
//
// then a row a line: "s" for a snapshot, "g" for the game as it was saved, with what its season under way
// had booked; the figures are the history table's, and each row ends in the check of its own text, so
// that a row cut short or damaged is never taken for a whole one. An autosave adds its season's rows to
// its game's history; a load goes on from the last row that holds the loaded game's own figures, with the
// snapshots before it. A file of version 1 (no game line, no kinds, no checks, its last row the game as
// saved) is read too. A column that a version lacks takes what the history can derive, or 0; a column
// that the game no longer keeps is passed over.

inline constexpr int kHistoryVersion = 2;

// Above the largest history the game can write: every season of every year a game can reach, with a
// saved game beside each, every figure at its widest.
std::size_t most_history_bytes();

// The whole file: the header, the snapshots, and last the game as saved, with what its season under way
// has booked.
std::string history_file_text(const Snapshots& snapshots, const GameState& saved, const Bookings& pending,
                              std::string_view identity);

// What an autosave adds to its game's history, which already holds the snapshots before `from`: the
// snapshots from there on, then the game as saved.
std::string history_rows_text(const Snapshots& snapshots, std::size_t from, const GameState& saved,
                              const Bookings& pending);

// What a history file keeps for a load: the snapshots, what the season under way had booked when the game
// was saved, and the game's identity (none in a file of version 1, nor in one written again from it).
struct KeptHistory {
    Snapshots snapshots;
    Bookings pending;
    std::string identity;
};

// The history of a file of this version or an older one, read with the figures of `fields`, every
// figure in its range, that holds a row with the figures of the game just loaded. Nothing for any other
// file: a newer one, a damaged one, another game's.
std::optional<KeptHistory> read_history_file_text(std::string_view bytes, const GameState& loaded,
                                                  const std::vector<HistoryField>& fields = history_fields());

// The history file that goes with the save file at `save_path`, chosen by the player.
std::string history_path(const std::string& save_path);
