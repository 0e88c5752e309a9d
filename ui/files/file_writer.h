// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/files/file_system_calls.h"

// How a write ended when it did not end cleanly. The cause is in the player's words, as in
// "нет места на диске".
struct WriteFailure {
    std::string cause;
    // The new file has already taken the target's name, but the disk did not confirm it: the file is
    // there now, and only a power loss could still take it away.
    bool replaced = false;
};

// Who gave the file its name, which decides what a symbolic link in its place means.
enum class NamedBy {
    // The game (the history beside a save, an autosave, the hall of fame, the settings): a link in the
    // file's place is replaced by the new file and whatever it points at stays as it was.
    game,
    // The player, in a dialog (a save, an exported table): a link to a regular file writes that file, as
    // the player chose it.
    player,
};

// The one way the game writes a file: the whole file or nothing. The bytes go to a fresh temporary file
// beside the target, reach the disk, and then replace the target, so a failed write never destroys the
// previous file of that name and a finished one survives a power loss. A folder, a pipe, a device or a
// socket at the target, or at the end of the links in its place, is refused, never waited on, opened or
// replaced. Paths are the file system's own bytes.
std::optional<WriteFailure> write_file(const std::string& path, std::string_view bytes,
                                       NamedBy named_by = NamedBy::game,
                                       FileSystemCalls& calls = system_calls());
