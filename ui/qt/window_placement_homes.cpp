// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/window_placement_homes.h"

namespace ui::qt {

std::optional<QPoint> WindowHomes::offset(const std::string& screen) const {
    const auto home = homes_.find(screen);
    if (home == homes_.end()) return std::nullopt;
    return home->second.offset;
}

void WindowHomes::placed(const std::string& screen, QPoint at, QSize size, QPoint main_at) {
    // An offset already held wins, so only the first placing sets it: put at (900, 50) with the
    // main window at (100, 50), it stays (800, 0).
    const QPoint offset = this->offset(screen).value_or(at - main_at);
    homes_[screen] = {offset, at, size};
}

bool WindowHomes::still_home(const std::string& screen, QPoint at, QSize size) {
    const auto home = homes_.find(screen);
    if (home == homes_.end()) return false;
    if (home->second.at == at && home->second.size == size) return true;
    // With the entry gone, the next placed() takes a new offset.
    homes_.erase(home);
    return false;
}

}  // namespace ui::qt
