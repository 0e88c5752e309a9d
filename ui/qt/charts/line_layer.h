// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsItem>
#include <QPolygonF>
#include <vector>

class QChart;
class QLineSeries;
class QValueAxis;
class QAbstractAxis;

namespace ui::qt {

// The chart's lines, painted from polylines kept in the plot's pixels. The chart library's own line items
// stroke every segment of a line apart, and do so for the whole chart whenever a point is added: at ten
// thousand seasons that alone was longer than a frame. A line with more seasons than the plot has pixels
// across is painted as the band its segments would cover, column by column of device pixels. The library's
// series stay what the legend, the axes and the readout go by; their own items are made transparent and paint
// nothing.
class LineLayer final : public QGraphicsItem {
  public:
    explicit LineLayer(QChart& chart);

    // The lines in the order they are painted, each with the pen, visibility and points of its series.
    void set_lines(std::vector<QLineSeries*> lines);
    // The polylines again from the series' points, the axes' ranges and the plot area; called whenever one
    // of them changes. Only the plot area is repainted.
    // `pixel_ratio` is the device pixels to a pixel of the scene.
    void lay_out(const QAbstractAxis& x, const QAbstractAxis& y, double pixel_ratio);
    // A pen or a line switched on or off: the polylines stay, the plot area is repainted.
    void repaint() { update(); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QChart& chart_;
    std::vector<QLineSeries*> lines_;
    // Each line in the scene, in the order of `lines_`: a line with fewer points than the plot has pixels
    // across as its segments, a denser one as the band it fills, column by column.
    struct Drawn {
        QList<QLineF> segments;
        QList<QLineF> band;
        QPolygonF points;
    };
    std::vector<Drawn> drawn_;
    QRectF plot_;
};

}  // namespace ui::qt
