// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ui/controls.h"

class QKeyEvent;
class QObject;
class QWidget;

namespace ui::qt {

// What the Qt backend does for one kind of control, each kind's in a file of its own in binders/: makes its
// widget, forwards the player's actions on it to the model, copies the model into it and reads back what the
// player sees there.
class Binder {
  public:
    virtual ~Binder() = default;

    virtual QWidget* make(Control& control, QWidget* parent) const = 0;
    // Every connection is made in `context`'s name, so that the window can cut them all at once. A handler
    // reads the control from the window's slot as it runs: a window kept for the next instance of its
    // screen points the slot at the new instance's control and keeps its connections.
    virtual void connect_player(Control* const& /*control*/, QWidget&, QObject& /*context*/) const {}
    // A key the control's own widget answers; false leaves it to the window.
    virtual bool key(Control&, QWidget&, const QKeyEvent&) const { return false; }
    // Runs with the widget's signals blocked: nothing written here counts as the player's doing.
    virtual void copy(Control&, QWidget&) const {}
    // The control's hint.
    virtual QString tooltip(const Control& control, const QWidget& widget) const;
    // A widget that draws from the control it was made from cannot serve another instance of its screen.
    virtual bool holds_control(const Control&) const { return false; }
    // Where the pointer's moves and clicks land: the widget itself but for a chart with axes.
    virtual QWidget& pointer_area(QWidget& widget) const { return widget; }

    virtual std::string caption(const Control& control, QWidget& widget) const;
    virtual std::string text(const Control& control, QWidget& widget) const {
        return caption(control, widget);
    }
    virtual bool checked(QWidget&) const { return false; }
    virtual std::vector<std::string> items(QWidget&) const { return {}; }
};

// The binder of a kind, from the table in binders/, where each kind's binder has a file of its own.
const Binder& binder_for(ControlKind kind);

// The screen's default button pressed as Enter presses it; false when it has none in view.
bool press_default_button(Form& form);

}  // namespace ui::qt
