#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "ui/chart.h"

namespace ui::qt {

// The widget of a chart without axes or legend (the main screen's fortune): its lines and the zero line
// painted straight onto the widget, light enough to be on screen from the game's start. Hovering tells
// the nearest season's figure; a click goes back to the model.
class SparklineView final : public QWidget {
  public:
    SparklineView(Chart& chart, QWidget* parent);
    void sync();
    // The names of the lines painted, in order.
    std::vector<std::string> drawn_names() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Chart& chart_;
};

}  // namespace ui::qt
