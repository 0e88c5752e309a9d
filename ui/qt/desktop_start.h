// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace ui::qt {

// The application on the player's desktop. Without a desktop to show windows on, Qt would end the program
// with its own long message and an abort; the player reads `no_desktop` (one line) instead and the program
// ends with status 1. What Qt says while it connects is held back until it has connected, then told as usual.
std::unique_ptr<QApplication> open_on_desktop(int& argc, char** argv, const char* no_desktop);

// The application's name as the desktop and a screen reader know it: the id of its desktop entry (the
// window's class and app id) and the name a screen reader says.
void name_the_application(const char* desktop_id, const QString& spoken_name);

}  // namespace ui::qt
