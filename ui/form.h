// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/value_ref.h"

namespace ui {

// Controls live in their form's arena and go with it: a screen built anew every season then costs a few
// allocations instead of one for each control.
struct DestroyControl {
    void operator()(Control* control) const { control->~Control(); }
};
using ControlPtr = std::unique_ptr<Control, DestroyControl>;

struct FormStyle {
    bool close_box = true;
    bool task_bar_entry = true;
    // The screen is built anew each time it comes back, as the season's report is every season, with the
    // same controls: a backend may keep its window for the next instance.
    bool window_outlives_instance = false;
    // The player may make the window larger than the screen's laid-out size; the screen lays its controls
    // out anew for each size.
    bool resizable = false;
    // A modal screen that is read beside the screen that raised it (a report, a summary) opens beside it
    // where the desktop has room, not over it.
    bool beside_raiser = false;
};

// A key that presses a button of the screen wherever the screen's focus is, in the toolkit's portable
// text ("F1", "Ctrl+S").
struct Shortcut {
    std::string keys;
    Button* button;
};

// One screen kind's instance. A screen kind derives from it, adds its controls in its constructor and
// wires their handlers; the load handler runs once the instance is registered and its view exists.
class Form : public std::enable_shared_from_this<Form> {
  public:
    Form(std::string name, std::string caption, Size size, FormStyle style = {});
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    Size size() const { return size_; }
    void set_size(Size size);
    // The size the screen is laid out for when it is made: a resizable screen is never smaller.
    Size smallest_size() const { return smallest_size_; }
    const FormStyle& style() const { return style_; }

    // The button that Enter presses.
    Button* default_button() const { return default_button_; }
    void set_default_button(Button* button) { default_button_ = button; }
    // The control the keyboard starts on; without one the default button, and without that no control, so
    // that a stray Enter or Space on opening never buys, sells or bets.
    Control* first_focus() const { return first_focus_; }
    void set_first_focus(Control* control) { first_focus_ = control; }

    void add_shortcut(std::string keys, Button* button);
    const std::vector<Shortcut>& shortcuts() const { return shortcuts_; }

    // The part of the screen that screens opened beside it leave in view wherever the desktop has room;
    // empty for the whole screen.
    const Rect& kept_in_view() const { return kept_in_view_; }
    void keep_in_view(Rect part) { kept_in_view_ = part; }

    bool shown() const { return shown_; }
    bool in_modal_run() const { return modal_; }
    bool discarded() const { return discarded_; }
    // Registered with the program and mirrored by its backend: from creation until discarded.
    bool live() const { return live_; }

    // Non-modal: the caller goes on; an instance already shown comes to the front.
    void show();
    // Modal: returns once the screen is hidden or discarded (or the program ends). Modal runs nest.
    void show_modal();
    void hide();
    // Closes the instance; the next reference creates a fresh one and runs its load handler again.
    void discard();

    // Figures that a hidden screen needs only once it is shown or read: the write waits until then, a
    // newer one replacing it, and goes with a discarded instance; a shown screen is written at once.
    void write_when_read(std::function<void(Form&)> write);
    // Runs the waiting write: before the screen is shown and before any of its fields is read or set.
    void bring_up_to_date();

    // The player used the window's own close control (only screens with a close box have one).
    void player_close();
    // The window was destroyed from outside the game (a window manager or compositor gone wrong): it counts
    // as closed by the player, on a screen without a close box too.
    void window_lost();
    // The player resized the window of a resizable screen.
    void player_resize(Size size);

    const std::vector<ControlPtr>& controls() const { return controls_; }
    Control* control(std::string_view name) const;
    const std::map<std::string, ValueRef>& variables() const { return variables_; }

    virtual void load() {}

  protected:
    template <class C, class... Args>
    C* add(Args&&... args) {
        if (controls_.empty()) controls_.reserve(kControlsReserved);
        C* raw = std::pmr::polymorphic_allocator<C>(&arena_).template new_object<C>(
            *this, std::forward<Args>(args)...);
        controls_.emplace_back(raw);
        return raw;
    }
    // Makes one of the screen's own variables readable and settable by name.
    void expose(const std::string& name, ValueRef where) { variables_[name] = where; }
    // What the window's close control does; by default the screen is discarded.
    virtual void on_close() { discard(); }
    // What a close control that a window manager draws on a screen without a close box does: nothing.
    virtual void on_close_without_box() {}
    // What losing the window of a screen without a close box does: what such a close control does.
    virtual void on_window_lost() { on_close_without_box(); }
    // What a new size does: a resizable screen places its controls for it.
    virtual void on_resize() {}

  private:
    // Room for a small screen's controls before the arena or the list grows.
    static constexpr std::size_t kControlsReserved = 16;
    static constexpr std::size_t kArenaStart = 16 * 256;
    void end_modal_run();

    std::string name_;
    Rect kept_in_view_{};
    std::string caption_;
    Size size_;
    Size smallest_size_;
    FormStyle style_;
    Button* default_button_ = nullptr;
    Control* first_focus_ = nullptr;
    std::vector<Shortcut> shortcuts_;
    bool shown_ = false;
    bool modal_ = false;
    bool discarded_ = false;
    bool live_ = false;
    std::function<void(Form&)> waiting_write_;
    friend class Program;
    // Declared before the controls: its memory outlives their destructors.
    std::pmr::monotonic_buffer_resource arena_{kArenaStart};
    std::vector<ControlPtr> controls_;
    std::map<std::string, ValueRef> variables_;
};

}  // namespace ui
