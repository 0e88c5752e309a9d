// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard manners of a screen's window: Enter, Escape, the screen's own keys, the first focus, the
// default button drawn as such, and the hint of the control that takes the focus.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "ui/qt/accessible_names.h"
#include "ui/qt/binder.h"
#include "ui/qt/form_window.h"

namespace ui::qt {

void FormWindow::set_keyboard_manners() {
    install_window_roles();
    // Enter presses the focused button, as Space does; outside a dialog Qt would leave it to Space.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    mark_default_button();
    add_shortcuts();
}

// Each key clicks its button's widget, as the mouse does; the button is read from its slot, so that a
// window kept for the next instance presses the new instance's button.
void FormWindow::add_shortcuts() {
    for (const Shortcut& key : form_->shortcuts()) {
        const auto slot = static_cast<std::size_t>(
            std::find(bound_.begin(), bound_.end(), static_cast<Control*>(key.button)) - bound_.begin());
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(key.keys)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, slot] {
            if (detached_ || !bound_[slot]->visible()) return;
            if (auto* button = qobject_cast<QAbstractButton*>(built_[slot])) button->click();
        });
    }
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
    focusing_itself_ = true;
    if (first && first->visible())
        widget_of(*first)->setFocus(Qt::OtherFocusReason);
    else
        // The window itself holds the keyboard: Qt would otherwise give it to the first deal in the Tab
        // chain.
        setFocus(Qt::OtherFocusReason);
    focusing_itself_ = false;
}

// A click leaves the keyboard where it was: a deal clicked with the mouse on a screen that stays open beside
// the game is never the focused button that an Enter or Space pressed later, on coming back to it, presses
// again. Tab still reaches every button and box.
void FormWindow::keep_clicks_off_the_keyboard() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setFocusPolicy(Qt::TabFocus);
}

void FormWindow::focus_as_fresh() {
    focused_once_ = false;
    focus_first();
    mark_default_button();
}

// A window the window manager brings back from its icon starts as a fresh one.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || detached_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        focus_as_fresh();
}

// A keyboard player reads the hint of the control that takes the focus, as a mouse player does on moving
// over it; a control without a hint empties the screen's hint line, which would otherwise tell of the
// control left. The focus that a window takes by itself, on opening or on being activated again, writes
// nothing: the line keeps what the game wrote there until the player acts.
void FormWindow::focus_changed(Control& control, Qt::FocusReason reason) {
    mark_default_button();
    if (focusing_itself_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (control.on_mouse_move) return control.player_hover();
    if (auto* line = dynamic_cast<TextField*>(form_->control("txthelp")); line && line != &control)
        line->set_text("");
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
