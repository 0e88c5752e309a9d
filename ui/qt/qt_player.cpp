// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <stdexcept>

#include "ui/qt/binder.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

// Goes through window_for, so asking about a control builds its screen's window if there is none
// yet. The reference belongs to that window: fetch it afresh rather than keep it, since a change
// of layout replaces the windows.
QWidget& QtPlayer::widget(Control& control) {
    QWidget* found = backend_.window_for(control.form()).widget_of(control);
    if (!found) throw std::logic_error("no widget for " + control.name());
    return *found;
}

namespace {

// Where a person clicks a check box or an option button: on its indicator.
QPoint indicator_point(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(element, &option, &button).center();
}

// Sends one key click per code point, not per UTF-16 unit: U+1F600, two units in a QString,
// arrives whole in a single event. The character travels as the event's text, so the key code
// stays unknown.
void send_text(QWidget& target, const QString& typed) {
    for (const uint code_point : typed.toUcs4()) {
        const auto character = static_cast<char32_t>(code_point);
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
}

}  // namespace

void QtPlayer::click(Control& control) {
    QWidget& target = binder_for(control.kind()).pointer_area(widget(control));
    QPoint at = target.rect().center();
    // A check box can be far wider than its label, and Qt ignores a click beyond the two: in a box
    // 200 wide whose label ends at 60, the centre at 100 would toggle nothing.
    if (auto* box = qobject_cast<QCheckBox*>(&target))
        at = indicator_point(*box, QStyle::SE_CheckBoxIndicator);
    if (auto* radio = qobject_cast<QRadioButton*>(&target))
        at = indicator_point(*radio, QStyle::SE_RadioButtonIndicator);
    QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, at);
}

void QtPlayer::hover(Control& control) {
    QWidget& target = binder_for(control.kind()).pointer_area(widget(control));
    const QPointF at = target.rect().center();
    // The event goes straight to the widget and is handled before sendEvent returns; the real
    // pointer stays where it is.
    QMouseEvent move(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

// Replaces the old content: with "xyz" selected, typing "ab" puts "a" over the selection and "b"
// after it. Empty text sends no character, so Delete has to clear the selection.
void QtPlayer::type(TextField& field, const std::string& typed) {
    QWidget& target = widget(field);
    if (auto* line = qobject_cast<QLineEdit*>(&target)) {
        line->selectAll();
        if (typed.empty()) QTest::keyClick(line, Qt::Key_Delete);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&target)) {
        edit->selectAll();
        if (typed.empty()) QTest::keyClick(edit, Qt::Key_Delete);
    }
    send_text(target, qstr(typed));
}

bool QtPlayer::pick(Control& list, const std::string& item) {
    QWidget& target = widget(list);
    if (auto* combo = qobject_cast<QComboBox*>(&target)) {
        // The item is looked up by the name kept in its data, not by the text displayed.
        const int index = combo->findData(name_bytes(item));
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is emitted here, even when the item was already current.
        emit combo->activated(index);
        return true;
    }
    auto* rows = qobject_cast<QListWidget*>(&target);
    if (!rows) return false;
    for (int i = 0; i < rows->count(); ++i) {
        QListWidgetItem* row = rows->item(i);
        if (name_of(row->data(Qt::UserRole)) != item) continue;
        // visualItemRect is in viewport coordinates, and a row scrolled out of view lies outside
        // them: scroll first, then click.
        rows->scrollToItem(row);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                          rows->visualItemRect(row).center());
        return true;
    }
    return false;
}

void QtPlayer::close(Form& form) {
    // Uses window_of, so a screen without a window is left alone instead of getting one built just
    // to be closed.
    if (FormWindow* window = backend_.window_of(form)) window->close();
}

std::string QtPlayer::text(Control& control) {
    return binder_for(control.kind()).text(control, widget(control));
}

std::string QtPlayer::caption(Control& control) {
    return binder_for(control.kind()).caption(control, widget(control));
}

bool QtPlayer::visible(Control& control) {
    // isHidden looks at the control's own state; isVisible would also turn false whenever the
    // window around it is hidden.
    return !widget(control).isHidden();
}

bool QtPlayer::checked(Control& control) {
    return binder_for(control.kind()).checked(widget(control));
}

std::vector<std::string> QtPlayer::items(Control& control) {
    return binder_for(control.kind()).items(widget(control));
}

bool QtPlayer::shown(Form& form) {
    // Built first because shows answers false for a screen without a window, unless it was put
    // aside.
    backend_.window_for(form);
    return backend_.shows(form);
}

std::string QtPlayer::caption(Form& form) {
    return backend_.window_for(form).windowTitle().toStdString();
}

// Returns nothing on success, or a description of the first picture that failed; those saved
// before it remain.
std::optional<std::string> QtPlayer::snap(const std::string& dir, const std::string& name) {
    QDir().mkpath(qstr(dir));
    // The panels of the one window as they will be shown: a scroll area shows or hides its bars by a call it
    // queues for itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    for (Form* form : Program::current().forms()) {
        FormWindow* window = backend_.window_of(*form);
        if (!window || !window->isVisible()) continue;
        const QString file = qstr(dir) + "/" + qstr(name) + "-" + qstr(form->name()) + ".png";
        // In the one window the main screen's picture is the whole window, with the screens beside it.
        auto* one_window = qobject_cast<QMainWindow*>(window->window());
        // A screen docked beside the main one shares its top-level window but is not the central
        // widget, so it is pictured alone.
        QWidget& pictured = one_window && one_window->centralWidget() == window
                                ? static_cast<QWidget&>(*one_window)
                                : *window;
        if (!pictured.grab().save(file))
            return "a picture written to " + file.toStdString() + ", found it not written";
    }
    return std::nullopt;
}

}  // namespace ui::qt
