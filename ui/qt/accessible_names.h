// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

// What a screen reader hears of a control: its name (the model's accessible name, else its caption; a
// field's text is its value, not its name) and its description, else its hint.
void describe_for_screen_readers(QWidget& widget, const Control& control);

// Every screen's window tells a screen reader it is a dialog while it runs modally, a window otherwise.
void install_window_roles();

}  // namespace ui::qt
