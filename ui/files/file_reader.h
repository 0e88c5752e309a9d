// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ui/files/file_system_calls.h"

// Reads a regular file into `bytes`, stopping one byte beyond `max_bytes`; a link is followed, anything
// else (a folder, a pipe, a device) is refused without ever waiting on it. What is wrong otherwise, in
// the player's words.
std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes, std::string& bytes,
                                           FileSystemCalls& calls = system_calls());
