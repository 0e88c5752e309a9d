// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/design.h"

namespace art {

// The lohotron's lever on a 9 × 49 grid: a red ball on a steel rod that goes down into the pivot.
void draw_casino_lever(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    fit_design(painter, area, 9, 49);
    QLinearGradient steel(3, 0, 6, 0);
    steel.setColorAt(0, QColor(235, 235, 240));
    steel.setColorAt(1, QColor(120, 120, 130));
    painter.setPen(QPen(QColor(50, 50, 60), 0.5));
    painter.setBrush(steel);
    painter.drawRect(QRectF(3.2, 7, 2.6, 43));
    QRadialGradient knob(QPointF(3.2, 3.2), 5);
    knob.setColorAt(0, QColor(255, 150, 150));
    knob.setColorAt(0.4, QColor(225, 25, 25));
    knob.setColorAt(1, QColor(130, 0, 0));
    painter.setPen(QPen(QColor(90, 0, 0), 0.6));
    painter.setBrush(knob);
    painter.drawEllipse(QPointF(4.5, 4.5), 4.1, 4.1);
    painter.restore();
}

}  // namespace art
