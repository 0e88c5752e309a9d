// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>

#include "art/casino_chip.h"
#include "art/design.h"

namespace art {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;

QRectF cell_box(const QRectF& area, int cell) {
    const qreal w = area.width() / kColumns;
    const qreal h = area.height() / kRows;
    return {area.left() + ((cell - 1) % kColumns) * w, area.top() + ((cell - 1) / kColumns) * h, w, h};
}

// The cell where the wheel stopped glows gold until the next spin.
void draw_stopped_cell(QPainter& painter, const QRectF& box) {
    QRadialGradient glow(box.center(), box.width() * 0.7);
    glow.setColorAt(0, QColor(255, 236, 140));
    glow.setColorAt(1, QColor(220, 170, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRect(box);
}

}  // namespace

// The betting table: four columns by three rows on green cloth, the cells numbered row by row in their
// corners, the "+" buttons standing in the middle of each. A bet lies as a 10-chip where its "+" stood.
void draw_casino_grid(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    const qreal h = area.height() / kRows;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 110, 50));
    painter.drawRect(area);
    const std::optional<int>& stopped = context.marks.picked;
    if (stopped && *stopped >= 1 && *stopped <= kColumns * kRows)
        draw_stopped_cell(painter, cell_box(area, *stopped));

    painter.setPen(QPen(QColor(240, 230, 200), 1.5));
    for (int c = 1; c < kColumns; ++c) {
        const qreal x = area.left() + c * area.width() / kColumns;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int r = 1; r < kRows; ++r)
        painter.drawLine(QPointF(area.left(), area.top() + r * h), QPointF(area.right(), area.top() + r * h));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.75, 0.75, -0.75, -0.75));

    QFont font = painter.font();
    font.setPixelSize(qMax(6, static_cast<int>(h / 4)));
    font.setBold(true);
    painter.setFont(font);
    for (int cell = 1; cell <= kColumns * kRows; ++cell) {
        painter.setPen(cell == stopped ? QColor(90, 50, 0) : QColor(240, 230, 200));
        painter.drawText(cell_box(area, cell).adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(cell));
    }
    for (int cell : context.marks.marked)
        draw_chip_from_above(painter, cell_box(area, cell).center(), h * 0.3, kTenChipColour);
    painter.restore();
}

}  // namespace art
