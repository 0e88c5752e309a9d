// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The player's own folders, in the desktop's place for a user's data, named after the game rather than
// the application's id: where saves go, and the autosaves inside it; empty when the player has no home
// folder at all. Paths are the file system's bytes.
std::string player_save_folder();
std::string autosave_folder();
