// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ui {

// File and folder names stay the file system's own bytes everywhere the game keeps them; only what the
// player reads is decoded: each part of a path as UTF-8 where it is valid, else as Windows-1251, the code
// page in which the game's earlier versions named their files.
std::string shown_name(std::string_view bytes);

}  // namespace ui
