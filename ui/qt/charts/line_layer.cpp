// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/charts/line_layer.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::qt {

namespace {

// The room a line may take beyond the plot area: half the widest pen, and a marked season's dot.
constexpr double kOverhang = 8;

std::pair<double, double> range_of(const QAbstractAxis& axis) {
    const auto& values = static_cast<const QValueAxis&>(axis);
    return {values.min(), values.max()};
}

// The highest and lowest point of a line in one pixel column (the scene's y grows downwards).
struct Extent {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    void take(double y) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return top > bottom; }
};

// What the segment from `a` to `b` covers of each pixel column it crosses.
void cover(std::vector<Extent>& columns, double left, QPointF a, QPointF b) {
    const double span = b.x() - a.x();
    const auto y_at = [&](double x) {
        return span > 0 ? a.y() + (b.y() - a.y()) * (x - a.x()) / span : b.y();
    };
    const auto column = [&](double x) {
        return static_cast<std::size_t>(
            std::clamp(std::floor(x - left), 0.0, static_cast<double>(columns.size() - 1)));
    };
    for (std::size_t c = column(a.x()); c <= column(b.x()); ++c) {
        const double edge = left + static_cast<double>(c);
        columns[c].take(y_at(std::clamp(edge, a.x(), b.x())));
        columns[c].take(y_at(std::clamp(edge + 1, a.x(), b.x())));
    }
}

// The band a dense line's segments cover, widened by the pen: one upright stroke a device pixel wide for each
// device pixel column, from the column's highest point to its lowest.
QList<QLineF> band(const QPolygonF& points, double left, double width, double half_pen, double pixel) {
    std::vector<Extent> columns(static_cast<std::size_t>(std::max(1.0, std::ceil(width / pixel))));
    QPolygonF in_pixels(points);
    for (QPointF& at : in_pixels) at.setX((at.x() - left) / pixel);
    for (qsizetype p = 0; p < in_pixels.size(); ++p)
        cover(columns, 0, in_pixels[p > 0 ? p - 1 : 0], in_pixels[p]);
    // The pen reaches this many columns to either side of its line.
    const auto reach = static_cast<std::size_t>(std::max(0.0, std::ceil(half_pen / pixel - 0.5)));
    QList<QLineF> strokes;
    strokes.reserve(static_cast<qsizetype>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        Extent covered;
        for (std::size_t n = c > reach ? c - reach : 0; n <= std::min(columns.size() - 1, c + reach); ++n) {
            if (columns[n].empty()) continue;
            covered.take(columns[n].top);
            covered.take(columns[n].bottom);
        }
        if (covered.empty()) continue;
        const double x = left + (static_cast<double>(c) + 0.5) * pixel;
        strokes.append(QLineF(x, covered.top - half_pen, x, covered.bottom + half_pen));
    }
    return strokes;
}

}  // namespace

LineLayer::LineLayer(QChart& chart) : QGraphicsItem(&chart), chart_(chart) {
    // Above the library's series, below the crosshair.
    setZValue(5);
    setAcceptedMouseButtons(Qt::NoButton);
}

void LineLayer::set_lines(std::vector<QLineSeries*> lines) {
    lines_ = std::move(lines);
    for (QLineSeries* line : lines_) line->setOpacity(0);
    drawn_.clear();
}

void LineLayer::lay_out(const QAbstractAxis& x, const QAbstractAxis& y, double pixel_ratio) {
    prepareGeometryChange();
    plot_ = chart_.plotArea();
    const auto [x_low, x_high] = range_of(x);
    const auto [y_low, y_high] = range_of(y);
    const double x_scale = x_high > x_low ? plot_.width() / (x_high - x_low) : 0;
    const double y_scale = y_high > y_low ? plot_.height() / (y_high - y_low) : 0;
    drawn_.assign(lines_.size(), {});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QList<QPointF>& values = lines_[i]->points();
        Drawn& drawn = drawn_[i];
        drawn.points.resize(values.size());
        for (qsizetype p = 0; p < values.size(); ++p) {
            drawn.points[p] = QPointF(plot_.left() + (values[p].x() - x_low) * x_scale,
                                      plot_.bottom() - (values[p].y() - y_low) * y_scale);
        }
        if (values.isEmpty()) continue;
        if (static_cast<double>(values.size()) > plot_.width()) {
            // Whole device pixels, so that the strokes of neighbouring columns neither overlap nor part.
            const double left = std::floor(plot_.left() * pixel_ratio) / pixel_ratio;
            drawn.band = band(drawn.points, left, plot_.right() - left, lines_[i]->pen().widthF() / 2,
                              1 / pixel_ratio);
            continue;
        }
        drawn.segments.reserve(values.size());
        for (qsizetype p = 1; p < values.size(); ++p)
            drawn.segments.append(QLineF(drawn.points[p - 1], drawn.points[p]));
    }
    update();
}

QRectF LineLayer::boundingRect() const {
    return plot_.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
}

// Each line in its series' pen, segment by segment as the chart library draws it, or as its band; a marked
// line has a dot on every season, as large as the library draws it.
void LineLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(plot_.adjusted(-0.5, -0.5, 0.5, 0.5));
    for (std::size_t i = 0; i < lines_.size() && i < drawn_.size(); ++i) {
        const QLineSeries& line = *lines_[i];
        const Drawn& drawn = drawn_[i];
        if (!line.isVisible()) continue;
        const QPen pen = line.pen();
        if (drawn.band.isEmpty()) {
            painter->setPen(pen);
            painter->drawLines(drawn.segments);
        } else {
            // Thin upright strokes take the painter's quick way, which a wide pen's segments do not.
            QPen stroke(pen.color(), 1, Qt::SolidLine, Qt::FlatCap);
            stroke.setCosmetic(true);
            painter->setPen(stroke);
            painter->drawLines(drawn.band);
        }
        if (!line.pointsVisible()) continue;
        const double dot = pen.width() * 1.5;
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.color());
        for (const QPointF& at : drawn.points) painter->drawEllipse(at, dot, dot);
    }
}

}  // namespace ui::qt
