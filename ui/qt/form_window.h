#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "ui/form.h"

class QListWidget;

namespace ui::qt {

class ChartDrawing;

// The window of one screen instance: one widget per control, kept in line with the model, and the
// player's clicks, marks, typing and mouse moves forwarded to it.
class FormWindow final : public QWidget {
  public:
    explicit FormWindow(Form& form);

    Form& form() const { return *form_; }
    // A window kept from a discarded instance serves a new instance of a screen with the same controls:
    // the widgets stay and take the new instance's state and handlers.
    bool fits(const Form& form) const;
    void attach(Form& form);
    QWidget* widget_of(const Control& control) const;
    // The drawing of a chart with axes; none for any other control.
    ChartDrawing* chart_drawing(const Control& control) const;
    void sync_form();
    void sync(Control& control);
    // The screen was discarded: the window stops reporting and waits to be deleted.
    void detach();
    // On the window's first showing the keyboard starts on the screen's default button.
    void focus_first();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* make_widget(Control& control, QWidget* parent);
    void bind_controls();
    void connect_player(Control& control, QWidget* widget);
    void set_reading_order();
    void set_keyboard_manners();
    void focus_changed(Control& control);
    void mark_default_button();
    bool press_default_button();
    void connect_list_keyboard(Control& control, QListWidget& list);
    bool list_key(QObject* watched, const QKeyEvent& key);

    Form* form_;
    bool detached_ = false;
    bool focused_once_ = false;
    // In the order of the form's controls.
    std::vector<QWidget*> built_;
    // What the widgets were built for, noted on detaching: the instance may be gone when a new one comes.
    std::vector<std::string> shape_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<QObject*, Control*> hover_targets_;
    std::map<const Control*, ChartDrawing*> charts_;
};

}  // namespace ui::qt
