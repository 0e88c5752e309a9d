// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/design.h"

namespace art {

// The lohotron on a 160 × 92 grid: a red cabinet with three round windows for the reels (centres 42
// apart from x 26, at y 46, where the screen sets its face pictures) and the lever's pivot on its right side.
void draw_casino_machine(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    fit_design(painter, area, 160, 92);

    QLinearGradient body(0, 0, 0, 92);
    body.setColorAt(0, QColor(210, 40, 40));
    body.setColorAt(1, QColor(120, 10, 20));
    painter.setPen(QPen(QColor(230, 180, 40), 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(1, 4, 138, 86), 10, 10);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 220, 80));
    for (int bulb = 0; bulb < 9; ++bulb) painter.drawEllipse(QPointF(14 + bulb * 14, 15), 2.5, 2.5);

    for (int window = 0; window < 3; ++window) {
        const QPointF centre(26 + 42 * window, 46);
        painter.setPen(QPen(QColor(230, 180, 40), 2));
        painter.setBrush(QColor(60, 20, 20));
        painter.drawEllipse(centre, 19, 19);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 250, 245));
        painter.drawEllipse(centre, 17, 17);
    }

    // The lever's pivot: the lever itself is the button that pulls it, standing on this.
    QLinearGradient steel(139, 0, 151, 0);
    steel.setColorAt(0, QColor(150, 150, 160));
    steel.setColorAt(1, QColor(70, 70, 80));
    painter.setPen(QPen(QColor(40, 40, 48), 1));
    painter.setBrush(steel);
    painter.drawRoundedRect(QRectF(139, 48, 12, 22), 3, 3);
    painter.setBrush(QColor(40, 40, 48));
    painter.drawEllipse(QPointF(145, 53), 2, 2);
    painter.restore();
}

}  // namespace art
