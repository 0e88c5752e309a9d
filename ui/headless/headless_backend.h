// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/automation.h"
#include "ui/backend.h"

namespace ui {

// A backend without a window system: the model is all there is, and an automation plays it.
class HeadlessBackend final : public Backend, public PlayerSide {
  public:
    explicit HeadlessBackend(Automation& automation) : automation_(automation) {}

    // No window mirrors the model, so news of a form or control needs no action: the queries
    // further down look at the model when asked.
    void form_created(Form&) override {}
    void form_discarded(Form&) override {}
    void form_changed(Form&) override {}
    void control_changed(Control&) override {}
    // The modal run lasts as long as this call. If the automation returns with the form still
    // modal, Form::show_modal ends the run itself.
    void run_modal(Form& form) override { automation_.run_modal(form); }
    // Form clears its modal flag before this call, so in_modal_run() already tells that the run is
    // over.
    void end_modal_run(Form&) override {}
    void message_box(const std::string& text, const std::string& title, Icon icon) override {
        automation_.message_shown(text, title, icon);
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return automation_.answer_input(prompt, title, default_text);
    }
    std::optional<std::string> save_file_box(const std::string& title,
                                             const std::string& suggested_name) override {
        // A save dialog reaches the automation as an input box: kSaveFilePrompt in the prompt's
        // place marks it, and the suggested name serves as the default text.
        return automation_.answer_input(kSaveFilePrompt, title, suggested_name);
    }
    void program_ended() override {}

    void click(Control& control) override;
    void hover(Control& control) override { control.player_hover(); }
    void type(TextField& field, const std::string& text) override { field.player_type(text); }
    bool pick(Control& list, const std::string& item) override { return model_pick(list, item); }
    // Goes through player_close() and not discard(), so the form's close box style and its own
    // handlers decide what closing does.
    void close(Form& form) override { form.player_close(); }

    std::string text(Control& control) override { return model_text(control); }
    std::string caption(Control& control) override { return model_caption(control); }
    bool visible(Control& control) override { return control.visible(); }
    bool checked(Control& control) override { return model_checked(control); }
    std::vector<std::string> items(Control& control) override { return model_items(control); }
    bool shown(Form& form) override { return form.shown(); }
    std::string caption(Form& form) override { return form.caption(); }

  private:
    // Held by reference, not owned: the automation must outlive this backend.
    Automation& automation_;
};

}  // namespace ui
