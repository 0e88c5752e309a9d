// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/sparkline_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "base/say.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Paints the visible, non-empty lines of a chart as a small graph with a few figures, and turns
// pointer movement into a readout of one season. The view keeps just the index under the pointer,
// set by a move and cleared on leaving; the rest is worked out from the chart whenever it is
// needed. Painting, the list of figures and the pointer's position all go through scale(), so they
// share one range and one drawing area.
constexpr double kInset = 4;
constexpr const char* kNoSeasonsYet =
    SAY_LATER("sparkline_view", "График состояния появится после первого сезона");

// The range of the shown lines, which takes in zero only when a line reaches it; a flat line has one figure.
std::pair<double, double> value_range(const std::vector<ChartSeries>& series) {
    double low = 0;
    double high = 0;
    bool any = false;
    for (const ChartSeries& line : series) {
        if (!line.visible || line.values.empty()) continue;
        const auto [min, max] = std::minmax_element(line.values.begin(), line.values.end());
        // The first line with values sets both bounds outright, so values from 40 to 60 give 40
        // and 60, not 0 and 60.
        low = any ? std::min(low, *min) : *min;
        high = any ? std::max(high, *max) : *max;
        any = true;
    }
    // With no line to show both bounds are 0, which scale() takes as flat.
    return {low, high};
}

}  // namespace

// The lines' room: the highest and the lowest figure at its left, the latest at its right.
// A flat line runs through the middle with its one figure, the latest, and no bounds made up around it.
SparklineView::Scale SparklineView::scale() const {
    const auto [low, high] = value_range(chart_.series());
    const bool flat = high <= low;
    const std::vector<std::string> ends =
        axis_texts({std::llround(high), std::llround(low), std::llround(latest())});
    // A flat line at 50 gets the range 49 to 51, which puts it at half height and gives
    // paintEvent() a range of 2 to divide by.
    Scale scale{.low = flat ? low - 1 : low,
                .high = flat ? high + 1 : high,
                .top = flat ? QString() : qstr(ends[0]),
                .bottom = flat ? QString() : qstr(ends[1]),
                .latest = qstr(ends[2]),
                .area = {}};
    const QFontMetrics metrics = fontMetrics();
    const int left = std::max(metrics.horizontalAdvance(scale.top), metrics.horizontalAdvance(scale.bottom));
    const int right = metrics.horizontalAdvance(scale.latest);
    // Half a text line stays free above and below because the bound figures are centred on the
    // area's edges. Left figures 30 pixels wide make the area start at 38; a flat line has none
    // and starts at 4.
    scale.area =
        QRectF(rect()).adjusted(left > 0 ? left + 2 * kInset : kInset, kInset + metrics.height() / 2.0,
                                -right - 2 * kInset, -kInset - metrics.height() / 2.0);
    return scale;
}

// Takes the first visible line that has values; the 0 for no line is kept out of figures() by its
// own check.
double SparklineView::latest() const {
    for (const ChartSeries& line : chart_.series()) {
        if (line.visible && !line.values.empty()) return line.values.back();
    }
    return 0;
}

SparklineView::SparklineView(Chart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would show no
    // readout.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void SparklineView::sync() {
    update();
}

std::vector<std::string> SparklineView::drawn_names() const {
    std::vector<std::string> names;
    for (const ChartSeries& line : chart_.series()) {
        // The same test as in the drawing loop of paintEvent(); the two must change together.
        if (line.visible && !line.values.empty()) names.push_back(line.name);
    }
    return names;
}

void SparklineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::size_t count = chart_.points().size();
    // at() divides by count - 1, so it needs at least two points.
    if (count < 2) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(kInset, kInset, -kInset, -kInset),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         qstr(words::say("sparkline_view", kNoSeasonsYet)));
        return;
    }
    const Scale sc = scale();
    // Pixel rows grow downwards, so the value's share is taken off the bottom. Among 5 points
    // index 1 lies a quarter of the way across, and in a range of 0 to 200 the value 50 lies a
    // quarter of the way up.
    auto at = [&](std::size_t i, double v) {
        return QPointF(
            sc.area.left() + sc.area.width() * static_cast<double>(i) / static_cast<double>(count - 1),
            sc.area.bottom() - sc.area.height() * (v - sc.low) / (sc.high - sc.low));
    };
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QFontMetrics metrics = fontMetrics();
    const double half = metrics.height() / 2.0;
    const QRectF figures(kInset, 0, sc.area.left() - 2 * kInset, height());
    painter.drawText(figures.adjusted(0, sc.area.top() - half, 0, 0), Qt::AlignRight | Qt::AlignTop, sc.top);
    painter.drawText(figures.adjusted(0, 0, 0, sc.area.bottom() + half - height()),
                     Qt::AlignRight | Qt::AlignBottom, sc.bottom);
    // A bound of exactly 0 draws no zero line, but a flat line at 0 does get one, its range being
    // widened to -1 to 1.
    if (sc.low < 0 && sc.high > 0) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.drawLine(QPointF(sc.area.left(), at(0, 0).y()), QPointF(sc.area.right(), at(0, 0).y()));
    }
    const QColor colour = palette().color(QPalette::Highlight);
    for (const ChartSeries& line : chart_.series()) {
        if (!line.visible || line.values.empty()) continue;
        QPainterPath path(at(0, line.values[0]));
        for (std::size_t i = 1; i < line.values.size(); ++i) path.lineTo(at(i, line.values[i]));
        painter.setPen(QPen(colour, 2));
        // The end dot of the line before leaves its brush set, which would fill this path.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // The latest season stands out, with its figure beside it.
        const QPointF last = at(line.values.size() - 1, line.values.back());
        painter.setBrush(colour);
        painter.drawEllipse(last, 2.5, 2.5);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(last.x() + kInset, last.y() - half, width(), 2 * half),
                         Qt::AlignLeft | Qt::AlignVCenter, sc.latest);
    }
    // The index may come from a time when the chart had more points, so it is checked against the
    // present count.
    if (readout_at_ && *readout_at_ < count) paint_readout(painter, at(*readout_at_, 0).x());
}

// A dotted crosshair on the season, and its figure in a box on the side with room.
void SparklineView::paint_readout(QPainter& painter, double x) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    const QString text = readout();
    const QRect bounds = painter.fontMetrics().boundingRect(rect(), Qt::AlignLeft | Qt::AlignTop, text);
    QRect box = bounds.adjusted(0, 0, 8, 4);
    box.moveTop(1);
    // In a widget 200 wide with a box 60 wide, a crosshair at 100 puts the box at 104 on the
    // right; at 150 the sum is 216, so it goes to 86 on the left.
    box.moveLeft(x + box.width() + 6 < width() ? static_cast<int>(x) + 4
                                               : static_cast<int>(x) - 4 - box.width());
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
}

std::vector<QString> SparklineView::figures() const {
    if (chart_.points().size() < 2) return {};
    const Scale sc = scale();
    std::vector<QString> shown;
    for (const QString& figure : {sc.top, sc.bottom}) {
        if (!figure.isEmpty()) shown.push_back(figure);
    }
    if (!drawn_names().empty()) shown.push_back(sc.latest);
    return shown;
}

QString SparklineView::readout() const {
    if (!readout_at_ || *readout_at_ >= chart_.points().size()) return {};
    return qstr(chart_.readout_text(*readout_at_));
}

void SparklineView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const std::size_t count = chart_.points().size();
    if (count < 2 || chart_.series().empty()) return;
    const QRectF area = scale().area;
    // Over the margins the share is held at 0 or 1, picking the first or last season; the floor of
    // 1.0 guards the division when the widget is too narrow for an area.
    const double share =
        std::clamp((event->position().x() - area.left()) / std::max(1.0, area.width()), 0.0, 1.0);
    // With 5 points a share of 0.6 gives 2.4, which rounds to index 2.
    readout_at_ = static_cast<std::size_t>(std::lround(share * static_cast<double>(count - 1)));
    update();
}

void SparklineView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Without an index, readout() is empty and the crosshair is not painted.
    readout_at_.reset();
    update();
}

void SparklineView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) chart_.player_click();
}

}  // namespace ui::qt
