// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/save/autosave_names.h"

// The autosave folder as it is on disk: each game's folder with its autosaves, and the autosaves named as
// the game once named them. Only regular files under names the autosave writes count; anything else in
// these folders is left as it is.

// A listing of the folder, or why it could not be listed, in the player's words; a folder that is not
// there holds nothing and is no failure.
struct AutosaveListing {
    std::vector<GameFolder> games;
    std::vector<std::string> former;          // the autosaves of before, newest first
    std::vector<std::string> former_orphans;  // the histories beside them whose autosave is gone
    std::optional<std::string> problem;
};

// The game's own folder only, or every game's folder too.
AutosaveListing list_autosaves(const std::string& root, const std::string& game, bool every_game);

// Removes what the ring no longer keeps, with the histories of former autosaves that lost theirs; the
// first cause of a removal that failed.
std::optional<std::string> keep_ring(const std::string& root, const AutosaveListing& listing,
                                     const std::string& current);

// The path of the newest autosave of every game, the former ones only when no game has one; nothing when
// there is none, with the cause in `problem` when the folder could not be read.
std::optional<std::string> newest_autosave_in(const std::string& root, std::string& problem);
