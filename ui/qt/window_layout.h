// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace ui::qt {

// How the screens beside the main screen are shown: each in a window of its own beside the main window, or
// all inside the main window, docked beside the main screen or tabbed.
enum class WindowLayout { floating, docked };

// "floating" and "docked", as the settings and the command line write them.
std::optional<WindowLayout> layout_named(std::string_view name);
std::string_view layout_name(WindowLayout layout);

// The player's choice when he made one; else one window where separate windows cannot be kept clear of
// each other: under Wayland, whose compositor places every window itself, and on a desktop whose free area
// has no room for `side_by_side` (the main screen and its widest companion) in two windows' frames.
WindowLayout choose_layout(const std::optional<std::string>& chosen, const QString& platform,
                           const QRect& room, QSize side_by_side);

// Where the platform tells and keeps the places of windows: not under Wayland.
bool places_are_real(const QString& platform);

}  // namespace ui::qt
