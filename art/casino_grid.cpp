#include <QString>

#include "art/design.h"

namespace art {

// The betting grid: four columns by three rows on green cloth, the cells numbered row by row in their
// corners, the "+" buttons standing in the middle of each.
void draw_casino_grid(QPainter& painter, const QRectF& area, const DrawingContext&) {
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

}  // namespace art
