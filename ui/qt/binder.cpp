// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/binder.h"

#include "ui/automation.h"
#include "ui/form.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

// Defaults for the binders that override neither tooltip nor caption, both answered from the model
// with the widget unread, and the shared way to press a screen's default button.
QString Binder::tooltip(const Control& control, const QWidget&) const {
    return qstr(control.hint());
}

std::string Binder::caption(const Control& control, QWidget&) const {
    return model_caption(control);
}

bool press_default_button(Form& form) {
    Button* button = form.default_button();
    if (!button || !button->visible()) return false;
    button->player_click();
    return true;
}

}  // namespace ui::qt
