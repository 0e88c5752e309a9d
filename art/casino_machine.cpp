#include "art/design.h"

namespace art {

// The lohotron on a 160 × 92 grid: a red cabinet with three round windows for the reels (centres 42
// apart from x 26, at y 46, where the screen sets its face pictures) and a lever on its right side.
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

    painter.setBrush(QColor(80, 80, 90));
    painter.drawRoundedRect(QRectF(138, 50, 10, 18), 3, 3);
    painter.setPen(QPen(QColor(190, 190, 200), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(146, 58), QPointF(152, 14));
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.setBrush(QColor(220, 20, 20));
    painter.drawEllipse(QPointF(152, 10), 6, 6);
    painter.restore();
}

}  // namespace art
