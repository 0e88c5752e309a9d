#pragma once

#include <QWidget>

namespace ui {
class Picture;
}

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

}  // namespace ui::qt
