// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The spacing every screen is laid out with, in pixels at 100%: the gap to a window's or frame's edge, the
// gap between neighbouring controls, the height of a row of the panel, of a field and of a button, and the
// width of a figure field that holds the game's widest number ("-2147483648") in the game's font one size
// larger.
namespace ui::metrics {

inline constexpr int kMargin = 9;
inline constexpr int kSpacing = 6;
inline constexpr int kRowHeight = 24;
inline constexpr int kFieldHeight = 22;
inline constexpr int kButtonHeight = 28;
inline constexpr int kFigureWidth = 100;

// A label's text stands at its top, a field's in its middle: a one-line label this far below the top of
// the field beside it reads level with the field's text.
inline constexpr int kLabelDrop = 5;

}  // namespace ui::metrics
