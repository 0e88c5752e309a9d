#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include "art/design.h"

namespace art {

// The possessions frame's emblem: a small house with a lit window, drawn to fit its box.
void draw_possession_house(QPainter& painter, const QRectF& area, const DrawingContext&) {
    const qreal side = std::min(area.width(), area.height());
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 50, 30), side / 16));

    QPainterPath roof;
    roof.moveTo(box.left() + side * 0.08, box.top() + side * 0.48);
    roof.lineTo(box.center().x(), box.top() + side * 0.1);
    roof.lineTo(box.right() - side * 0.08, box.top() + side * 0.48);
    roof.closeSubpath();
    painter.setBrush(QColor(170, 60, 40));
    painter.drawPath(roof);

    const QRectF walls(box.left() + side * 0.2, box.top() + side * 0.48, side * 0.6, side * 0.42);
    painter.setBrush(QColor(235, 215, 170));
    painter.drawRect(walls);

    painter.setBrush(QColor(250, 220, 80));
    painter.drawRect(QRectF(walls.left() + side * 0.1, walls.top() + side * 0.1, side * 0.16, side * 0.14));
    painter.setBrush(QColor(110, 75, 45));
    painter.drawRect(
        QRectF(walls.right() - side * 0.24, walls.top() + side * 0.14, side * 0.14, side * 0.28));
}

}  // namespace art
