// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include <algorithm>

#include "ui/backend.h"

namespace ui {

// Keeps the list of live forms and the state of the run, and passes dialogs to the backend.
// Starting anew discards the earlier run's forms before the new backend is installed, so the old
// one hears of their end. Once the program has ended, dialogs are not shown and return an empty
// answer.
void Program::begin(Backend& backend) {
    Program& program = current();
    for (Form* form : program.forms()) form->discard();
    program.forms_.clear();
    program.modal_runs_.clear();
    program.retired_.clear();
    program.backend_ = &backend;
    program.ended_ = false;
}

Form* Program::find(std::string_view name) const {
    const auto it =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f->name() == name; });
    return it == forms_.end() ? nullptr : it->get();
}

// Returns a copy of the pointers, because begin() and end() discard forms while looping and each
// discard erases from forms_.
std::vector<Form*> Program::forms() const {
    std::vector<Form*> all;
    for (const auto& form : forms_) all.push_back(form.get());
    return all;
}

void Program::adopt(std::shared_ptr<Form> form) {
    forms_.push_back(form);
    form->live_ = true;
    // Told last, so the backend meets a form that is already listed and live.
    backend_->form_created(*form);
}

void Program::release(Form& form) {
    form.live_ = false;
    // Comes before the erase, which drops the program's reference and could be the form's end.
    backend_->form_discarded(form);
    std::erase_if(forms_, [&](const auto& f) { return f.get() == &form; });
}

void Program::end() {
    if (ended_) return;
    // Set before the discards, so that a handler they run can neither show a form nor open a
    // dialog, and a nested end() returns at once.
    ended_ = true;
    for (Form* form : forms()) form->discard();
    backend_->program_ended();
}

void message_box(const std::string& text, const std::string& title, Icon icon) {
    Program& program = Program::current();
    if (!program.ended()) program.backend().message_box(text, title, icon);
}

std::optional<std::string> save_file_box(const std::string& title, const std::string& suggested_name) {
    Program& program = Program::current();
    if (program.ended()) return std::nullopt;
    return program.backend().save_file_box(title, suggested_name);
}

std::string input_box(const std::string& prompt, const std::string& title, const std::string& default_text) {
    Program& program = Program::current();
    if (program.ended()) return {};
    // A cancelled box and an empty answer both come back as an empty string.
    return program.backend().input_box(prompt, title, default_text).value_or(std::string());
}

}  // namespace ui
