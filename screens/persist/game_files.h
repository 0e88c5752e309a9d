// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"
#include "ui/files/file_writer.h"

// A game and its history as files: the save file, and its history beside it.

// Writes the save file at `path`, as the player named it, then its history beside it, which the game
// names. A history that cannot be written leaves the save as it is: a history that does not fit the save
// is never taken for its own.
std::optional<WriteFailure> write_game_files(const std::string& path, GameState& s);

// The game of the save file at `path`, read whole and checked over a copy of the running one; when it is
// not a sound save, the error box names the file and the cause, and there is nothing.
std::optional<GameState> read_game_or_tell(const std::string& path);

// The loaded game takes the place of the running one: the ownership marks, the staff buttons, the panel,
// the exchange and the difficulty follow it, and its history goes on when the history that goes with the
// save holds it. A loaded autosave goes on as the game it was of; any other save begins a new game.
void adopt_loaded_game(GameState loaded, const std::string& path);
