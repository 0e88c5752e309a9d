// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <map>
#include <optional>
#include <string>

namespace ui::qt {

// The homes of the screens beside the main window: where each was first placed, kept as an offset from the
// main window's corner so that it follows the main window, until the player moves or resizes it himself.
class WindowHomes {
  public:
    // The screen's home, as an offset from the main window's corner, if it has one.
    std::optional<QPoint> offset(const std::string& screen) const;
    // The screen was put at `at` with the given size; a screen without a home takes its home there.
    void placed(const std::string& screen, QPoint at, QSize size, QPoint main_at);
    // Whether the screen is still where it was put; a screen the player has moved or resized loses its home.
    bool still_home(const std::string& screen, QPoint at, QSize size);

  private:
    struct Home {
        QPoint offset;
        QPoint at;
        QSize size;
    };
    std::map<std::string, Home> homes_;
};

}  // namespace ui::qt
