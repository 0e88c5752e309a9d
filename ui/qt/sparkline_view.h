// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/chart.h"

namespace ui::qt {

// The widget of a chart without axes or legend (the main screen's fortune): its lines fitted to their own
// range, their highest, lowest and latest figures, and the zero line when they cross it, painted straight
// onto the widget, light enough to be on screen from the game's start. Hovering shows a
// readout of the nearest season's figure that stays while the pointer rests; a click goes back to the
// model.
class SparklineView final : public QWidget {
  public:
    SparklineView(Chart& chart, QWidget* parent);
    void sync();
    // The names of the lines painted, in order.
    std::vector<std::string> drawn_names() const;
    // The figures written beside the lines: the highest and the lowest at the left, unless the lines are
    // flat, then the latest at the right.
    std::vector<QString> figures() const;
    // What the readout tells, empty while none is shown.
    QString readout() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Scale {
        double low;
        double high;
        QString top;
        QString bottom;
        QString latest;
        QRectF area;
    };
    Scale scale() const;
    double latest() const;
    void paint_readout(QPainter& painter, double x);

    Chart& chart_;
    std::optional<std::size_t> readout_at_;
};

}  // namespace ui::qt
