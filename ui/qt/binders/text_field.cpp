// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/field_style.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Shows a model text field as a line edit or, for a multi-line style, as a plain text edit; the
// other methods tell the two apart by casting the widget. Typing goes to the model through
// player_type, and copy writes the model's text back only where it differs. Reading back, text
// gives what either widget shows, while caption does so for a line edit and otherwise falls back
// to the model's caption.
class TextFieldBinder final : public Binder {
  public:
    QWidget* make(Control& control, QWidget* parent) const override {
        if (!static_cast<TextField&>(control).style().multi_line) return make_line_field(parent);
        // A long text wraps at the field's width and scrolls up and down only.
        auto* edit = new QPlainTextEdit(parent);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
            // textEdited follows the player's edits and not setText, so text written by copy does
            // not return here as typing.
            QObject::connect(line, &QLineEdit::textEdited, &context, [&control](const QString& typed) {
                static_cast<TextField&>(*control).player_type(typed.toStdString());
            });
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            // QPlainTextEdit has no signal for the player's edits alone: textChanged follows
            // setPlainText too, so copy relies on running with the widget's signals blocked.
            QObject::connect(edit, &QPlainTextEdit::textChanged, &context, [&control, edit] {
                static_cast<TextField&>(*control).player_type(edit->toPlainText().toStdString());
            });
        }
    }

    void copy(Control& control, QWidget& widget) const override {
        const auto& field = static_cast<TextField&>(control);
        style_text_field(widget, field.style());
        const QString text = qstr(field.text());
        if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
            // Only text written by code moves the cursor; the player's own typing keeps it where it is.
            if (line->text() != text) {
                line->setText(text);
                line->setCursorPosition(0);
            }
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            // setPlainText moves the cursor to the start and drops the undo history, so writing
            // back an equal text would disturb the player at each key.
            if (edit->toPlainText() != text) edit->setPlainText(text);
        }
    }

    // The whole text while the field cuts it, the hint while it fits.
    QString tooltip(const Control& control, const QWidget& widget) const override {
        const auto* line = qobject_cast<const QLineEdit*>(&widget);
        if (line && cuts_text(*line)) return line->text();
        // A multi-line edit ends up here however long its text is, since it scrolls instead of
        // cutting.
        return Binder::tooltip(control, widget);
    }

    std::string caption(const Control& control, QWidget& widget) const override {
        if (auto* line = qobject_cast<QLineEdit*>(&widget)) return line->text().toStdString();
        return Binder::caption(control, widget);
    }

    std::string text(const Control& control, QWidget& widget) const override {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) return edit->toPlainText().toStdString();
        return caption(control, widget);
    }
};

}  // namespace

const Binder& text_field_binder() {
    static const TextFieldBinder binder;
    return binder;
}

}  // namespace ui::qt
