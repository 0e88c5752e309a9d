// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls.h"

// The few looks a text field of the game has, so that every screen draws the same thing the same way.
namespace ui::fields {

// A figure the game shows and the player only reads: flat on the window, right-aligned.
inline constexpr TextFieldStyle kFigure{
    .read_only = true, .border = false, .window_background = true, .figure = true};

// A read-only text (a name, a season, a verdict): flat on the window, read from the left.
inline constexpr TextFieldStyle kText{.read_only = true, .border = false, .window_background = true};

// The line at a screen's foot that explains the control under the mouse.
inline constexpr TextFieldStyle kHintLine{.read_only = true, .border = true, .window_background = true};

}  // namespace ui::fields
