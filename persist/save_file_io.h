#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persist/file_system_calls.h"

// Nothing else in the game ever holds a file open, so a save or a load always takes the first handle.
inline constexpr int kLowestFreeFileHandle = 1;

// Writes the whole file or nothing: the bytes go to a temporary file beside the target, reach the disk,
// and then replace the target, so a failed save never destroys the previous file of that name and a
// finished one survives a power loss. Paths are the file system's own bytes. What went wrong, in the
// player's words ("нет места на диске").
std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes,
                                            FileSystemCalls& calls = system_calls());

// Reads a regular file into `bytes`, stopping one byte beyond `max_bytes`; a link is followed, anything
// else (a folder, a pipe, a device) is refused without ever waiting on it. What is wrong otherwise, in
// the player's words.
std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes,
                                           std::string& bytes);
