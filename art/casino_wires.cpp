#include "art/design.h"

namespace art {

// The lines from the six chip fields, one at the middle of each row, gather into one that leads on to the
// total at half height.
void draw_casino_wires(QPainter& painter, const QRectF& area, const DrawingContext&) {
    constexpr int kRows = 6;
    painter.save();
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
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
    painter.restore();
}

}  // namespace art
