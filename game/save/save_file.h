#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"

// Reads the save file at `path` into `loaded`, the whole file checked before anything is kept. What is
// wrong with the file, with the line it went wrong on.
std::optional<std::string> read_save_file(const std::string& path, GameState& loaded);
