#include "ui/qt/sparkline_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr double kInset = 4;

// The value range drawn, zero always in it.
std::pair<double, double> value_range(const std::vector<ChartSeries>& series) {
    double low = 0;
    double high = 0;
    for (const ChartSeries& line : series) {
        if (!line.visible) continue;
        for (double v : line.values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (high <= low) high = low + 1;
    return {low, high};
}

}  // namespace

SparklineView::SparklineView(Chart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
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
        if (line.visible && !line.values.empty()) names.push_back(line.name);
    }
    return names;
}

void SparklineView::paintEvent(QPaintEvent*) {
    const auto& series = chart_.series();
    const std::size_t count = chart_.points().size();
    const auto [low, high] = value_range(series);
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    auto at = [&](std::size_t i, double v) {
        const double x =
            count > 1 ? area.left() + area.width() * static_cast<double>(i) / (count - 1) : area.center().x();
        return QPointF(x, area.bottom() - area.height() * (v - low) / (high - low));
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), at(0, 0).y()), QPointF(area.right(), at(0, 0).y()));
    for (std::size_t s = 0; s < series.size(); ++s) {
        const ChartSeries& line = series[s];
        if (!line.visible || line.values.empty()) continue;
        QPainterPath path(at(0, line.values[0]));
        for (std::size_t i = 1; i < line.values.size(); ++i) path.lineTo(at(i, line.values[i]));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawPath(path);
        // The latest season stands out, and a game's first season shows at all.
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(at(line.values.size() - 1, line.values.back()), 2.5, 2.5);
    }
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
    box.moveLeft(x + box.width() + 6 < width() ? static_cast<int>(x) + 4
                                               : static_cast<int>(x) - 4 - box.width());
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
}

QString SparklineView::readout() const {
    if (!readout_at_ || *readout_at_ >= chart_.points().size()) return {};
    return qstr(chart_.readout_text(*readout_at_));
}

void SparklineView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const std::size_t count = chart_.points().size();
    if (count == 0 || chart_.series().empty()) return;
    const double width = std::max(1.0, static_cast<double>(rect().width()) - 2 * kInset);
    const double share = std::clamp((event->position().x() - kInset) / width, 0.0, 1.0);
    readout_at_ = static_cast<std::size_t>(std::lround(share * static_cast<double>(count - 1)));
    update();
}

void SparklineView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    readout_at_.reset();
    update();
}

void SparklineView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) chart_.player_click();
}

}  // namespace ui::qt
