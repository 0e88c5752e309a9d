// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "ui/program.h"

namespace ui {

// What a toolkit does for the model: mirror screens and controls, run modal loops, show the two
// kinds of dialog box.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual void form_created(Form& form) = 0;
    virtual void form_discarded(Form& form) = 0;
    virtual void form_changed(Form& form) = 0;
    virtual void control_changed(Control& control) = 0;
    // A screen already shown was shown again, as its button does: it comes to the front as if fresh.
    virtual void form_raised(Form&) {}

    // Waits until the form's modal run ends; end_modal_run then releases it.
    virtual void run_modal(Form& form) = 0;
    virtual void end_modal_run(Form& form) = 0;

    virtual void message_box(const std::string& text, const std::string& title, Icon icon) = 0;
    // The text typed, or nothing when the box was cancelled.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) = 0;

    // The path of a file the player chose to write, or nothing when the choice was cancelled.
    virtual std::optional<std::string> save_file_box(const std::string& title,
                                                     const std::string& suggested_name) = 0;

    virtual void program_ended() = 0;
};

}  // namespace ui
