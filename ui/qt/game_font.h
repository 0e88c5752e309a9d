// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui::qt {

// The game's screens use the desktop's font at the desktop's size. DejaVu Sans, which the game's package
// brings along, stands behind it for any letter the desktop's font lacks, and is the font where the desktop
// names none.
void use_game_font();

}  // namespace ui::qt
