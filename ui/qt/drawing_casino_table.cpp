#include <QString>

#include "ui/qt/drawing_casino.h"

namespace ui::qt {

// The betting grid: four columns by three rows on green cloth, the cells numbered row by row in their
// corners, the "+" buttons standing in the middle of each.
void draw_casino_grid(QPainter& painter, const QRectF& area) {
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 110, 50));
    painter.drawRect(area);
    const qreal w = area.width() / kColumns;
    const qreal h = area.height() / kRows;
    painter.setPen(QPen(QColor(240, 230, 200), 1.5));
    for (int c = 1; c < kColumns; ++c)
        painter.drawLine(QPointF(area.left() + c * w, area.top()),
                         QPointF(area.left() + c * w, area.bottom()));
    for (int r = 1; r < kRows; ++r)
        painter.drawLine(QPointF(area.left(), area.top() + r * h), QPointF(area.right(), area.top() + r * h));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.75, 0.75, -0.75, -0.75));
    QFont font = painter.font();
    font.setPixelSize(qMax(6, static_cast<int>(h / 4)));
    painter.setFont(font);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const QRectF box(area.left() + (cell % kColumns) * w + 2, area.top() + (cell / kColumns) * h + 1, w,
                         h);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::number(cell + 1));
    }
    painter.restore();
}

// The lines from the six chip fields, one at the middle of each row, gather into one that leads on to the
// total at half height.
void draw_casino_wires(QPainter& painter, const QRectF& area) {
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

}  // namespace ui::qt
