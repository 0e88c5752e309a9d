// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QWidget>

namespace ui {
class Button;
class Picture;
}  // namespace ui

namespace ui::qt {

// A picture control: its drawing, found by key in the program's catalogue, painted at the widget's size
// with the widget's palette and the marks the screen set.
class PictureWidget final : public QWidget {
  public:
    PictureWidget(const Picture& picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Picture& picture_;
};

// A push button drawn as a thing of the game: it clicks, takes the focus and speaks like any button, but
// shows its drawing, moved down a little while held.
class DrawnButton final : public QPushButton {
  public:
    DrawnButton(const Button& button, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Button& button_;
};

}  // namespace ui::qt
