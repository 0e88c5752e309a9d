// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>

#include "art/design.h"

namespace art {

// The wheel's spin button on a 17 × 17 grid: a golden knob on the hub with a curved arrow that says "turn".
void draw_casino_spin_knob(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    fit_design_evenly(painter, area, 17, 17);
    QRadialGradient gold(QPointF(6.5, 6), 9);
    gold.setColorAt(0, QColor(255, 248, 200));
    gold.setColorAt(0.6, QColor(235, 185, 50));
    gold.setColorAt(1, QColor(150, 100, 10));
    painter.setPen(QPen(QColor(100, 65, 5), 0.8));
    painter.setBrush(gold);
    painter.drawEllipse(QPointF(8.5, 8.5), 7.8, 7.8);

    const QRectF turn(4.5, 4.5, 8, 8);
    painter.setPen(QPen(QColor(110, 20, 10), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(turn, 110 * 16, -250 * 16);
    QPainterPath head;
    head.moveTo(5.6, 4.2);
    head.lineTo(8.4, 3.2);
    head.lineTo(7.6, 6.2);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 20, 10));
    painter.drawPath(head);
    painter.restore();
}

}  // namespace art
