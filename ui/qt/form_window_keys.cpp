// The keyboard manners of a screen's window: Enter, Escape, the first focus, the default button drawn as
// such, and the hint of the control that takes the focus.
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "ui/automation.h"
#include "ui/qt/accessible_names.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

void FormWindow::set_keyboard_manners() {
    install_window_roles();
    // Enter presses the focused button, as Space does; outside a dialog Qt would leave it to Space.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    mark_default_button();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!detached_ && enter && press_default_button()) return;
    if (!detached_ && event->key() == Qt::Key_Escape && form_->style().close_box) {
        form_->player_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::press_default_button() {
    Button* button = form_->default_button();
    if (!button || !button->visible()) return false;
    button->player_click();
    return true;
}

namespace {

void pick_row(Control& list, const QListWidgetItem* row) {
    if (row) model_pick(list, name_of(row->data(Qt::UserRole)));
}

}  // namespace

// A file list's current row counts as clicked, so the arrow keys choose a file as the mouse does; a double
// click on a file runs the screen's action. A directory opens on a click only: its rows change under it.
void FormWindow::connect_list_keyboard(Control& control, QListWidget& list) {
    if (control.kind() != ControlKind::file_list) return;
    connect(&list, &QListWidget::currentItemChanged, this,
            [&control](QListWidgetItem* row) { pick_row(control, row); });
    connect(&list, &QListWidget::itemDoubleClicked, this, [this, &control](QListWidgetItem* row) {
        pick_row(control, row);
        press_default_button();
    });
}

// Enter on a list opens the current directory, or runs the screen's action on the current file.
bool FormWindow::list_key(QObject* watched, const QKeyEvent& key) {
    auto* list = qobject_cast<QListWidget*>(watched);
    if (!list || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)) return false;
    const auto it = hover_targets_.find(watched);
    if (it == hover_targets_.end()) return false;
    pick_row(*it->second, list->currentItem());
    if (it->second->kind() == ControlKind::file_list) press_default_button();
    return true;
}

void FormWindow::focus_first() {
    if (focused_once_) return;
    focused_once_ = true;
    const Button* button = form_->default_button();
    if (button && button->visible()) widget_of(*button)->setFocus(Qt::OtherFocusReason);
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
