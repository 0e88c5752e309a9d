// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>

#include "art/design.h"

namespace art {

namespace {

// A wheel: a dark tyre, outlined so that it shows on a dark window too, round a steel hub.
void draw_wheel(QPainter& painter, const QPointF& centre, qreal radius, const QColor& edge) {
    painter.setPen(QPen(edge, 0.7));
    painter.setBrush(QColor(35, 35, 40));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(200, 200, 210));
    painter.drawEllipse(centre, radius * 0.4, radius * 0.4);
}

}  // namespace

// The first possession: a red motorcycle seen from the side, facing right, on a 24 × 24 grid.
void draw_possession_motorcycle(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    const QColor edge = outline(context);
    painter.save();
    fit_design_evenly(painter, area, 24, 24);
    painter.setPen(QPen(QColor(120, 120, 130), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19, 17), QPointF(16.2, 7.5));
    painter.drawLine(QPointF(14.8, 7), QPointF(17.8, 6.4));
    painter.setPen(QPen(QColor(90, 90, 100), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 17), QPointF(10, 13.5));
    painter.drawLine(QPointF(5, 17), QPointF(2.5, 14.5));
    draw_wheel(painter, QPointF(5, 17), 4.3, edge);
    draw_wheel(painter, QPointF(19, 17), 4.3, edge);

    painter.setPen(QPen(edge, 0.6));
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(9.5, 12.2, 5.5, 4.3), 1, 1);
    QPainterPath tank;
    tank.moveTo(9.5, 12.2);
    tank.cubicTo(10, 9.2, 15, 8.8, 16.6, 10.5);
    tank.lineTo(15.6, 12.6);
    tank.closeSubpath();
    painter.setBrush(QColor(205, 30, 30));
    painter.drawPath(tank);
    painter.setBrush(QColor(40, 30, 30));
    painter.drawRoundedRect(QRectF(5.5, 10.6, 5, 1.8), 0.8, 0.8);
    painter.setBrush(QColor(255, 225, 90));
    painter.drawEllipse(QPointF(17.6, 9.4), 1.1, 1.1);
    painter.restore();
}

}  // namespace art
