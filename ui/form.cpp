// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include <algorithm>
#include <utility>

#include "ui/backend.h"
#include "ui/program.h"

namespace ui {

// Keeps a screen's state and tells the current program's backend of changes once the new values
// are in place. Showing first runs the waiting write, then sets the flags, then notifies; hiding
// also ends a modal run. Discarding hides the form first and then has the program release it.
Form::Form(std::string name, std::string caption, Size size, FormStyle style)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      size_(size),
      smallest_size_(size),
      style_(style) {}

void Form::set_caption(std::string caption) {
    caption_ = std::move(caption);
    if (!discarded_) Program::current().backend().form_changed(*this);
}

void Form::set_size(Size size) {
    size_ = size;
    if (!discarded_) Program::current().backend().form_changed(*this);
}

void Form::player_resize(Size size) {
    if (!style_.resizable || (size.w == size_.w && size.h == size_.h)) return;
    // Each side is clamped by itself: with a smallest size of 400 by 300, a resize to 350 by 500
    // gives 400 by 500.
    size_ = {std::max(size.w, smallest_size_.w), std::max(size.h, smallest_size_.h)};
    on_resize();
}

void Form::add_shortcut(std::string keys, Button* button) {
    shortcuts_.push_back({std::move(keys), button});
}

Control* Form::control(std::string_view name) const {
    const auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : it->get();
}

void Form::show() {
    Program& program = Program::current();
    if (program.ended() || discarded_) return;
    bring_up_to_date();
    const bool again = shown_;
    shown_ = true;
    program.backend().form_changed(*this);
    if (again) program.backend().form_raised(*this);
}

void Form::show_modal() {
    Program& program = Program::current();
    if (program.ended() || discarded_ || modal_) return;
    // A discard during the run makes the program drop its reference; this one keeps the form alive
    // until modal_ is read after the run.
    const auto keep = shared_from_this();
    bring_up_to_date();
    shown_ = true;
    modal_ = true;
    program.modal_runs_.push_back(this);
    program.backend().form_changed(*this);
    program.backend().run_modal(*this);
    // hide() has already ended the run if it was called meanwhile; modal_ is still set only when
    // the backend returned without that.
    if (modal_) end_modal_run();
}

void Form::hide() {
    if (!shown_ && !modal_) return;
    shown_ = false;
    Program::current().backend().form_changed(*this);
    if (modal_) end_modal_run();
}

void Form::end_modal_run() {
    modal_ = false;
    auto& runs = Program::current().modal_runs_;
    // Erased by value, not popped from the back, because an outer run may end while a nested one
    // is still listed.
    std::erase(runs, this);
    Program::current().backend().end_modal_run(*this);
}

void Form::discard() {
    if (discarded_) return;
    // Holds the form through release(), which erases the program's reference. Locking the weak
    // pointer gives null, where shared_from_this() would throw, if no shared pointer owns the
    // form.
    const auto keep = weak_from_this().lock();
    hide();
    discarded_ = true;
    waiting_write_ = nullptr;
    Program::current().release(*this);
}

void Form::write_when_read(std::function<void(Form&)> write) {
    if (shown_) return write(*this);
    waiting_write_ = std::move(write);
}

void Form::bring_up_to_date() {
    if (!waiting_write_) return;
    // Emptied before the call, so a write that leads back here finds nothing waiting and does not
    // run twice.
    const std::function<void(Form&)> write = std::exchange(waiting_write_, nullptr);
    write(*this);
}

void Form::player_close() {
    if (style_.close_box)
        on_close();
    else
        on_close_without_box();
}

void Form::window_lost() {
    if (style_.close_box)
        on_close();
    else
        on_window_lost();
}

}  // namespace ui
