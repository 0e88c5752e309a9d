// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeySequence>
#include <QPushButton>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/picture_widget.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Shows a model button as a QPushButton, or as a DrawnButton when it has a drawing. Caption,
// enabled state and shortcut go from model to widget in copy, and clicks go back through
// player_click. The binder has no fields, so one shared instance serves all buttons.
class ButtonBinder final : public Binder {
  public:
    QWidget* make(Control& control, QWidget* parent) const override {
        if (const auto& button = static_cast<Button&>(control); !button.drawing().empty())
            return new DrawnButton(button, parent);
        return new QPushButton(parent);
    }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        // The lambda keeps a reference to the slot, not the pointer in it, so the slot must
        // outlive the connection.
        QObject::connect(static_cast<QPushButton*>(&widget), &QPushButton::clicked, &context,
                         [&control] { static_cast<Button&>(*control).player_click(); });
    }

    void copy(Control& control, QWidget& widget) const override {
        const auto& button = static_cast<Button&>(control);
        auto& push = static_cast<QPushButton&>(widget);
        push.setText(qstr(button.caption()));
        push.setEnabled(button.enabled());
        // Must follow setText, which replaces the shortcut with the one the text's ampersand
        // gives, or with none.
        if (!button.shortcut().empty()) push.setShortcut(QKeySequence(qstr(button.shortcut())));
    }

    bool holds_control(const Control& control) const override {
        return !static_cast<const Button&>(control).drawing().empty();
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return static_cast<QPushButton&>(widget).text().toStdString();
    }
};

}  // namespace

const Binder& button_binder() {
    static const ButtonBinder binder;
    return binder;
}

}  // namespace ui::qt
