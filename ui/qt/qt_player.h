// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/automation.h"

class QWidget;

namespace ui::qt {

class QtBackend;

// The player's side through the widgets, for the scenario runner and the layout check: mouse and key
// events delivered to the widgets, and what they show read back by each control's binder.
class QtPlayer : public PlayerSide {
  public:
    explicit QtPlayer(QtBackend& backend) : backend_(backend) {}

    void click(Control& control) override;
    void hover(Control& control) override;
    void type(TextField& field, const std::string& text) override;
    bool pick(Control& list, const std::string& item) override;
    void close(Form& form) override;

    std::string text(Control& control) override;
    std::string caption(Control& control) override;
    bool visible(Control& control) override;
    bool checked(Control& control) override;
    std::vector<std::string> items(Control& control) override;
    bool shown(Form& form) override;
    std::string caption(Form& form) override;
    std::optional<std::string> snap(const std::string& dir, const std::string& name) override;

  protected:
    QtBackend& backend() const { return backend_; }

  private:
    QWidget& widget(Control& control);
    QtBackend& backend_;
};

}  // namespace ui::qt
