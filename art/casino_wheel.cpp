#include <QString>
#include <array>

#include "art/design.h"

namespace art {

// The wheel on a 104 × 104 grid: a wooden rim, twelve coloured sectors numbered like the cells, and a
// golden hub under the spin button.
void draw_casino_wheel(QPainter& painter, const QRectF& area, const DrawingContext&) {
    static const std::array<QColor, 12> kSectors{
        QColor(200, 30, 30),  QColor(30, 30, 30),   QColor(230, 130, 20), QColor(30, 80, 200),
        QColor(20, 140, 60),  QColor(130, 40, 170), QColor(220, 190, 20), QColor(20, 150, 160),
        QColor(200, 60, 130), QColor(90, 60, 30),   QColor(110, 170, 30), QColor(70, 70, 140),
    };
    painter.save();
    fit_design(painter, area, 104, 104);
    const QPointF centre(52, 52);
    painter.setPen(QPen(QColor(60, 30, 10), 1));
    painter.setBrush(QColor(140, 80, 30));
    painter.drawEllipse(centre, 51, 51);

    const QRectF face(8, 8, 88, 88);
    painter.setPen(QPen(QColor(240, 220, 150), 0.8));
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(kSectors[static_cast<std::size_t>(i)]);
        // Sector 1 starts at the top and the numbers run clockwise.
        painter.drawPie(face, (90 - 30 * i) * 16, -30 * 16);
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < 12; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(15 + 30 * i);
        painter.drawText(QRectF(-8, -42, 16, 10), Qt::AlignCenter, QString::number(i + 1));
        painter.restore();
    }

    QRadialGradient gold(QPointF(48, 48), 16);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(180, 130, 20));
    painter.setPen(QPen(QColor(110, 80, 10), 1));
    painter.setBrush(gold);
    painter.drawEllipse(centre, 14, 14);
    painter.restore();
}

}  // namespace art
