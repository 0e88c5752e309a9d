// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// Why a file of this kind is not one that the game reads or replaces: a folder, a pipe, a device, a
// socket. Nothing for a regular file.
std::optional<std::string> not_a_file(mode_t mode);
