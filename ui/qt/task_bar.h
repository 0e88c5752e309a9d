// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui::qt {

// Asks the window manager to list the window neither in the task bar nor in the pager, leaving it an
// ordinary window of the game otherwise; to be called before its first showing. On X11 only: elsewhere
// the desktop decides.
void leave_out_of_task_bar(QWidget& window);

}  // namespace ui::qt
