#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Nothing else in the game ever holds a file open, so a save or a load always takes the first handle.
inline constexpr int kLowestFreeFileHandle = 1;

// Writes the whole file or nothing: the bytes go to a temporary file beside the target, which then
// replaces it, so a failed save never destroys the previous file of that name.
bool write_whole_file(const std::string& path, std::string_view bytes);

// Reads a regular file into `bytes`, stopping one byte beyond `max_bytes`; what is wrong otherwise, in
// the player's words.
std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes,
                                           std::string& bytes);
