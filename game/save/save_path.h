// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>

// The dialog's letter table `bukvi`: slots 1..52 hold the Latin capitals in keyboard order, then the
// same letters in lower case; slot 0 stays empty.
using LetterTable = std::array<std::string, 53>;
LetterTable keyboard_letters();

// The separator this system puts between a directory and a name.
inline constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// The file's path from the chosen directory and the name: directory, separator, name; at the root of a
// drive (C:\, a directory that already ends in its separator) the separator is not doubled. A name that
// is itself a path from the root ("/proc/igra.dlr") is the path as it stands.
std::string save_path(const LetterTable& bukvi, const std::string& dir, const std::string& name,
                      char separator = kPathSeparator);
