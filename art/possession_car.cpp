// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>

#include "art/design.h"

namespace art {

// The second possession: a blue car seen from the side, facing right, on a 24 × 24 grid.
void draw_possession_car(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    const QColor edge = outline(context);
    painter.save();
    fit_design_evenly(painter, area, 24, 24);
    QPainterPath body;
    body.moveTo(1.2, 17);
    body.lineTo(1.2, 13);
    body.lineTo(5, 12);
    body.lineTo(8, 8);
    body.lineTo(15.5, 8);
    body.lineTo(19, 11.8);
    body.lineTo(22.4, 12.8);
    body.lineTo(22.8, 17);
    body.closeSubpath();
    // The gradient runs from the roof at y 8 to the sill at y 17 in grid units, so it scales
    // together with the body.
    QLinearGradient paint(0, 8, 0, 17);
    paint.setColorAt(0, QColor(70, 140, 230));
    paint.setColorAt(1, QColor(25, 75, 170));
    painter.setPen(QPen(edge, 0.6));
    painter.setBrush(paint);
    painter.drawPath(body);

    // Only the brush changes from here on: the windows, lamps and wheels keep the thin edge pen
    // set for the body.
    painter.setBrush(QColor(190, 222, 245));
    painter.drawPolygon(
        QPolygonF({QPointF(8.7, 9), QPointF(11.5, 9), QPointF(11.5, 11.8), QPointF(6.6, 11.8)}));
    painter.drawPolygon(
        QPolygonF({QPointF(12.5, 9), QPointF(15, 9), QPointF(17.6, 11.8), QPointF(12.5, 11.8)}));
    painter.setBrush(QColor(255, 225, 90));
    painter.drawRect(QRectF(21.4, 13.4, 1.2, 1.2));
    painter.setBrush(QColor(220, 40, 30));
    painter.drawRect(QRectF(1.2, 13.4, 1, 1.2));

    // The wheels come last because each tyre, 3 in radius round y 17, reaches up to y 14 and must
    // hide the body's lower edge there. The hub is painted after its tyre for the same reason.
    for (qreal x : {6.3, 17.5}) {
        painter.setBrush(QColor(35, 35, 40));
        painter.drawEllipse(QPointF(x, 17), 3, 3);
        painter.setBrush(QColor(200, 200, 210));
        painter.drawEllipse(QPointF(x, 17), 1.3, 1.3);
    }
    painter.restore();
}

}  // namespace art
