// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "ui/form.h"

namespace ui::qt {

// The window of one screen instance: its lifetime, its reading order, its keyboard, and the event filter
// that tells the model of the pointer's moves and the focus. Each control's widget is made, kept in line
// with the model and read back by the binder of its kind.
class FormWindow final : public QWidget {
  public:
    explicit FormWindow(Form& form);

    Form& form() const { return *form_; }
    // Whether the window may wait for the next instance of its screen: the screen says it comes back, and
    // none of its widgets draws from the control it was made from, which goes with the instance.
    bool outlives_instance() const { return outlives_instance_; }
    // A window kept from a discarded instance serves the next instance of its screen: the widgets stay and
    // take the new instance's state and handlers, as long as it has the same controls.
    bool fits(const Form& form) const;
    void attach(Form& form);
    QWidget* widget_of(const Control& control) const;
    void sync_form();
    void sync(Control& control);
    // The screen was discarded: the window stops reporting and waits to be deleted or attached again.
    void detach();
    // On the window's first showing the keyboard starts on the screen's first focus.
    void focus_first();
    // For a screen that stays open beside the game: buttons and boxes take the focus from Tab only.
    void keep_clicks_off_the_keyboard();
    // Brought to the front again, the screen starts as a fresh one does: on its first focus, no deal focused.
    void focus_as_fresh();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_form();
    void watch_pointer(std::size_t index);
    void set_reading_order();
    void set_keyboard_manners();
    void add_shortcuts();
    void focus_changed(Control& control, Qt::FocusReason reason);
    void mark_default_button();

    Form* form_;
    bool detached_ = false;
    bool focused_once_ = false;
    bool focusing_itself_ = false;
    bool outlives_instance_;
    // In the order of the form's controls, with the kind each was made for and the slot of the control it
    // stands for now, which the widget's handlers read; the slots never move once connected.
    std::vector<QWidget*> built_;
    std::vector<ControlKind> kinds_;
    std::vector<Control*> bound_;
    std::map<const Control*, QWidget*> widgets_;
    // The widgets whose pointer moves, keys and focus the window watches, with their slot's index.
    std::map<QObject*, std::size_t> hover_targets_;
};

}  // namespace ui::qt
