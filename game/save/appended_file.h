// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Adds `bytes` to the regular file at `path` at `offset`, where what the game wrote of it ends, and waits
// for the disk: whatever a crash left beyond `offset` before is cut off first, so rows added are only ever
// added to whole ones. The file is never reached through a symbolic link, never a folder, pipe, device or
// socket, and never one shorter than `offset`. What went wrong, in the player's words.
std::optional<std::string> append_at(const std::string& path, std::uint64_t offset, std::string_view bytes);
