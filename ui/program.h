// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace ui {

class Backend;

// A warning tells of something done that may not have turned out whole.
enum class Icon { info, warning, error };

// The screens of one program run: the instances that exist, the modal runs open, and whether the
// program has ended.
class Program {
  public:
    static Program& current() {
        static Program program;
        return program;
    }
    // Starts a fresh program run on the given backend: no screens, not ended.
    static void begin(Backend& backend);

    Backend& backend() { return *backend_; }

    // The instance of a screen kind, created hidden on first reference with its load handler run.
    template <class F>
    F& screen() {
        if (Form* existing = find(F::kName)) return static_cast<F&>(*existing);
        auto created = std::make_shared<F>();
        F& ref = *created;
        adopt(created);
        ref.load();
        // A load handler can end the program, and with it this instance; the caller still holds it.
        if (ref.discarded()) retired_.push_back(created);
        return ref;
    }
    Form* find(std::string_view name) const;
    std::vector<Form*> forms() const;
    const std::vector<Form*>& modal_runs() const { return modal_runs_; }

    // Every screen closes at once; modal runs end; nothing further is shown.
    void end();
    bool ended() const { return ended_; }

  private:
    friend class Form;
    void adopt(std::shared_ptr<Form> form);
    void release(Form& form);

    Backend* backend_ = nullptr;
    std::vector<std::shared_ptr<Form>> forms_;
    std::vector<Form*> modal_runs_;
    std::vector<std::shared_ptr<Form>> retired_;
    bool ended_ = false;
};

template <class F>
F& screen() {
    return Program::current().screen<F>();
}

// Modal message box with an OK button; returns when OK is pressed.
void message_box(const std::string& text, const std::string& title, Icon icon = Icon::info);
// Modal one-line input box; the text typed, or the empty text when cancelled.
std::string input_box(const std::string& prompt, const std::string& title, const std::string& default_text);
// Modal choice of a file to write: its path, or nothing when cancelled. An automation answers it like an
// input box that asks for the file's name.
std::optional<std::string> save_file_box(const std::string& title, const std::string& suggested_name);

}  // namespace ui
