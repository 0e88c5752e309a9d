// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/design.h"

namespace art {

// The lines from the six chip fields, one at the middle of each row, gather into one that leads on to the
// total at half height; drawn in the window's text colour so that they show on a light or a dark window.
void draw_casino_wires(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    constexpr int kRows = 6;
    painter.save();
    const QColor ink = context.palette.color(QPalette::WindowText);
    painter.setPen(QPen(ink, 1.2));
    const qreal pitch = area.height() / kRows;
    const qreal bus = area.left() + area.width() / 2;
    const qreal first = area.top() + pitch / 2;
    for (int row = 0; row < kRows; ++row) {
        const qreal y = first + row * pitch;
        painter.drawLine(QPointF(area.left(), y), QPointF(bus, y));
    }
    painter.drawLine(QPointF(bus, first), QPointF(bus, first + (kRows - 1) * pitch));
    const qreal middle = area.top() + area.height() / 2;
    painter.drawLine(QPointF(bus, middle), QPointF(area.right(), middle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(bus, middle), 2, 2);
    painter.restore();
}

}  // namespace art
