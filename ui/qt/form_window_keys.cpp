// The keyboard manners of a screen's window: Enter, Escape, the first focus, the default button drawn as
// such, and the hint of the control that takes the focus.
#include <QKeyEvent>
#include <QPushButton>

#include "ui/qt/accessible_names.h"
#include "ui/qt/binder.h"
#include "ui/qt/form_window.h"

namespace ui::qt {

void FormWindow::set_keyboard_manners() {
    install_window_roles();
    // Enter presses the focused button, as Space does; outside a dialog Qt would leave it to Space.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    mark_default_button();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!detached_ && enter && press_default_button(*form_)) return;
    if (!detached_ && event->key() == Qt::Key_Escape && form_->style().close_box) {
        form_->player_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::focus_first() {
    if (focused_once_) return;
    focused_once_ = true;
    const Control* first = form_->first_focus();
    if (!first) first = form_->default_button();
    if (first && first->visible()) return widget_of(*first)->setFocus(Qt::OtherFocusReason);
    // The window itself holds the keyboard: Qt would otherwise give it to the first deal in the Tab chain.
    setFocus(Qt::OtherFocusReason);
}

// A keyboard player reads the hint of the control that takes the focus, as a mouse player does on moving
// over it.
void FormWindow::focus_changed(Control& control) {
    control.player_hover();
    mark_default_button();
}

// The default button is drawn as default except while another button has the focus, which Enter presses.
void FormWindow::mark_default_button() {
    const Button* button = form_->default_button();
    if (!button) return;
    auto* drawn = static_cast<QPushButton*>(widget_of(*button));
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    drawn->setDefault(!focused || focused == drawn);
}

}  // namespace ui::qt
