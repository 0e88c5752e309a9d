// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/window_layout.h"

namespace ui::qt {

std::optional<WindowLayout> layout_named(std::string_view name) {
    if (name == "floating") return WindowLayout::floating;
    if (name == "docked") return WindowLayout::docked;
    return std::nullopt;
}

std::string_view layout_name(WindowLayout layout) {
    return layout == WindowLayout::docked ? "docked" : "floating";
}

bool places_are_real(const QString& platform) {
    return !platform.startsWith("wayland");
}

WindowLayout choose_layout(const std::optional<std::string>& chosen, const QString& platform,
                           const QRect& room, QSize side_by_side) {
    if (chosen) {
        if (const auto layout = layout_named(*chosen)) return *layout;
    }
    if (!places_are_real(platform)) return WindowLayout::docked;
    // What two windows' frames add to their screens side by side: borders left and right, a title bar above.
    const QSize framed = side_by_side + QSize(24, 32);
    const bool fits = room.width() >= framed.width() && room.height() >= framed.height();
    return fits ? WindowLayout::floating : WindowLayout::docked;
}

}  // namespace ui::qt
