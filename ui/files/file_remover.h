// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "ui/files/file_system_calls.h"

// Removes a file that the game named itself (an old autosave, its history): a regular file, or a symbolic
// link in its place, which goes alone while what it points at stays. A folder, a pipe, a device or a
// socket of that name is somebody else's and stays; so does nothing, which is no failure. What went wrong
// otherwise, in the player's words.
std::optional<std::string> remove_own_file(const std::string& path, FileSystemCalls& calls = system_calls());
