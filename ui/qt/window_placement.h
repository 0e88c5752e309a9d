// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace ui::qt {

// Where the main window opens when it has no place of its own: at the top left of the free area, where
// the most room is left beside and below it for the screens it opens.
QPoint main_home(const QRect& room);

// Where a non-modal screen of the given outer size opens: right of the main window, then left of it,
// then below it, each place clear of the main window and of the screens already open; failing that
// clear of the main window, over as little of the open screens as may be and with its title bar clear of
// theirs; failing that clear of the main window alone; failing that the same beside the part of the main
// window that must stay in view (its info panel); failing that a cascade from the main window's corner.
// Always inside the desktop's free area.
QPoint place_beside_main(QSize outer, const QRect& main, const QRect& kept, const std::vector<QRect>& open,
                         const QRect& room);

// The top left corner that centres a window of the given outer size over another, inside the free area.
QPoint centre_over(QSize outer, const QRect& over, const QRect& room);

// The same corner moved as little as needed to bring the whole window inside the free area.
QPoint keep_inside(QPoint at, QSize outer, const QRect& room);

}  // namespace ui::qt
