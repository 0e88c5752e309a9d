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

// The band a dense line's segments cover, widened by the pen, a device pixel column at a time: each column's
// whole pixels from its highest point to its lowest in `whole`, the pixels its ends only partly cover in
// `ends`.
void band(const QPolygonF& points, double left, double width, double half_pen, double pixel, Band& drawn) {
    std::vector<Extent> columns(static_cast<std::size_t>(std::max(1.0, std::ceil(width / pixel))));
    QPolygonF in_pixels(points);
    for (QPointF& at : in_pixels) at.setX((at.x() - left) / pixel);
    for (qsizetype p = 0; p < in_pixels.size(); ++p)
        cover(columns, 0, in_pixels[p > 0 ? p - 1 : 0], in_pixels[p]);
    // The pen reaches this many columns to either side of its line.
    const auto reach = static_cast<std::size_t>(std::max(0.0, std::ceil(half_pen / pixel - 0.5)));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        Extent covered;
        for (std::size_t n = c > reach ? c - reach : 0; n <= std::min(columns.size() - 1, c + reach); ++n) {
            if (columns[n].empty()) continue;
            covered.take(columns[n].top);
            covered.take(columns[n].bottom);
        }
        if (covered.empty()) continue;
        const double x = left + static_cast<double>(c) * pixel;
        const double top = covered.top - half_pen;
        const double bottom = covered.bottom + half_pen;
        const double inner_top = std::ceil(top / pixel) * pixel;
        const double inner_bottom = std::floor(bottom / pixel) * pixel;
        const auto end = [&](double row, double covered) {
            drawn.end(QRectF(x, row, pixel, pixel), covered / pixel);
        };
        if (inner_bottom <= inner_top) {
            end(std::floor(top / pixel) * pixel, bottom - top);
            continue;
        }
        drawn.whole.append(QRectF(x, inner_top, pixel, inner_bottom - inner_top));
        if (top < inner_top) end(inner_top - pixel, inner_top - top);
        if (bottom > inner_bottom) end(inner_bottom, bottom - inner_bottom);
    }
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
            drawn.banded = true;
            band(drawn.points, left, plot_.right() - left, lines_[i]->pen().widthF() / 2, 1 / pixel_ratio,
                 drawn.band);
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
        if (!drawn.banded) {
            painter->setPen(pen);
            painter->drawLines(drawn.segments);
        } else {
            // Every pixel is filled whole, the painter's quickest way, a pixel at a column's end in the
            // line's colour as far as the line covers it.
            painter->setPen(Qt::NoPen);
            painter->setRenderHint(QPainter::Antialiasing, false);
            QColor colour = pen.color();
            const double alpha = colour.alphaF();
            painter->setBrush(colour);
            painter->drawRects(drawn.band.whole);
            for (std::size_t level = 0; level < drawn.band.ends.size(); ++level) {
                colour.setAlphaF(static_cast<float>(alpha * static_cast<double>(level + 1) / Band::kLevels));
                painter->setBrush(colour);
                painter->drawRects(drawn.band.ends[level]);
            }
            painter->setRenderHint(QPainter::Antialiasing);
        }
        if (!line.pointsVisible()) continue;
        const double dot = pen.width() * 1.5;
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.color());
        for (const QPointF& at : drawn.points) painter->drawEllipse(at, dot, dot);
    }
}

}  // namespace ui::qt
