// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>

#include "art/design.h"

namespace art {

// The third possession: a house with a red roof, a chimney, a lit window and a door, on a 24 × 24 grid.
void draw_possession_house(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    const QColor edge = outline(context);
    painter.save();
    fit_design_evenly(painter, area, 24, 24);
    painter.setPen(QPen(edge, 0.6));
    painter.setBrush(QColor(150, 70, 50));
    painter.drawRect(QRectF(15.5, 3.5, 2.6, 5));

    const QRectF walls(4.5, 11, 15, 10.5);
    painter.setBrush(QColor(238, 220, 178));
    painter.drawRect(walls);
    QPainterPath roof;
    roof.moveTo(2, 11.5);
    roof.lineTo(12, 3.2);
    roof.lineTo(22, 11.5);
    roof.closeSubpath();
    painter.setBrush(QColor(185, 55, 40));
    painter.drawPath(roof);

    // The window's frame is wood, whatever the window around the picture.
    painter.setPen(QPen(QColor(120, 78, 45), 0.6));
    painter.setBrush(QColor(255, 214, 80));
    painter.drawRect(QRectF(6.6, 13.2, 4.4, 3.8));
    painter.drawLine(QPointF(8.8, 13.2), QPointF(8.8, 17));
    painter.drawLine(QPointF(6.6, 15.1), QPointF(11, 15.1));
    painter.setPen(QPen(edge, 0.6));
    painter.setBrush(QColor(120, 78, 45));
    painter.drawRect(QRectF(13.2, 14.2, 3.8, 7.3));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawEllipse(QPointF(16.1, 18), 0.4, 0.4);
    painter.restore();
}

}  // namespace art
