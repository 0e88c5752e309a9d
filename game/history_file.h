#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/history.h"

// The history kept beside a save file, so that the charts go on after a load: a line naming the format
// and its version, a line of the figures' names, one line a snapshot, and last the figures of the game as
// it was saved, which tell a load whether the history is its game's, with what its season had booked up
// to the save. Figures are separated by commas, every line ends in LF; they are the history table's.

// A whole life of seasons stays far below this.
inline constexpr std::size_t kMaxHistoryFileBytes = 8 << 20;

std::string history_file_text(const Snapshots& snapshots, const GameState& saved,
                              const Bookings& pending = {});

// What a history file keeps: its snapshots, and what the season under way had booked when it was saved.
struct KeptHistory {
    Snapshots snapshots;
    Bookings pending;
};

// The history of a file that is whole, of this version and these figures, every figure in its range, and
// whose saved game has the figures of the game just loaded. Nothing for any other file.
std::optional<KeptHistory> read_history_file_text(std::string_view bytes, const GameState& loaded);

// The history file that goes with the save file at `save_path`.
std::string history_path(const std::string& save_path);
