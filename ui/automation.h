// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/program.h"

namespace ui {

// What plays the program in place of a person: it runs inside every modal run until the screen closes
// and answers every message and input box. The scenario runner is one.
class Automation {
  public:
    virtual ~Automation() = default;
    virtual void run_modal(Form& form) = 0;
    virtual void message_shown(const std::string& text, const std::string& title, Icon icon) = 0;
    // The answer to an input box, or nothing to cancel it.
    virtual std::optional<std::string> answer_input(const std::string& prompt, const std::string& title,
                                                    const std::string& default_text) = 0;
};

// The prompt of the file choice as an automation is asked it.
inline constexpr const char* kSaveFilePrompt = "Имя файла";

// The player's side of a backend: actions as the player makes them and what the screens show, read
// back from whatever the backend displays.
class PlayerSide {
  public:
    virtual ~PlayerSide() = default;
    virtual void click(Control& control) = 0;
    virtual void hover(Control& control) = 0;
    virtual void type(TextField& field, const std::string& text) = 0;
    virtual bool pick(Control& list, const std::string& item) = 0;
    virtual void close(Form& form) = 0;

    virtual std::string text(Control& control) = 0;
    virtual std::string caption(Control& control) = 0;
    virtual bool visible(Control& control) = 0;
    virtual bool checked(Control& control) = 0;
    virtual std::vector<std::string> items(Control& control) = 0;
    virtual bool shown(Form& form) = 0;
    virtual std::string caption(Form& form) = 0;

    // Writes a picture of every shown screen, where the backend draws; what went wrong, if anything.
    virtual std::optional<std::string> snap(const std::string& /*dir*/, const std::string& /*name*/) {
        return std::nullopt;
    }
};

// The model's own view of a control, as both backends start from it.
std::string model_text(const Control& control);
std::string model_caption(const Control& control);
bool model_checked(const Control& control);
std::vector<std::string> model_items(const Control& control);
bool model_pick(Control& list, const std::string& item);

}  // namespace ui
