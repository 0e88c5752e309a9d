#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/files/file_system_calls.h"

// How a write ended when it did not end cleanly. The cause is in the player's words, as in
// "нет места на диске".
struct WriteFailure {
    std::string cause;
    // The new file has already taken the target's name, but the disk did not confirm it: the file is
    // there now, and only a power loss could still take it away.
    bool replaced = false;
};

// The one way the game writes a file: the whole file or nothing. The bytes go to a fresh temporary file
// beside the target, reach the disk, and then replace the target, so a failed write never destroys the
// previous file of that name and a finished one survives a power loss. A folder, a pipe, a device or a
// socket at the target is refused, never waited on. Paths are the file system's own bytes.
std::optional<WriteFailure> write_file(const std::string& path, std::string_view bytes,
                                       FileSystemCalls& calls = system_calls());
