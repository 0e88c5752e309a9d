// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"

// Nothing else in the game ever holds a file open, so a save or a load always takes the first handle.
inline constexpr int kLowestFreeFileHandle = 1;

// Reads the save file at `path` into `loaded`, the whole file checked before anything is kept. What is
// wrong with the file, with the line it went wrong on.
std::optional<std::string> read_save_file(const std::string& path, GameState& loaded);
