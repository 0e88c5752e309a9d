// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <QtMath>
#include <array>

#include "art/design.h"

namespace art {

namespace {

constexpr QPointF kCentre(52, 52);

// Where a slot of the wheel lies, `radius` from the hub: slot N at the middle of sector N, which runs
// clockwise from the top; slot 0 on the line between sectors 12 and 1.
QPointF slot_point(int slot, qreal radius) {
    const qreal angle = qDegreesToRadians(slot == 0 ? 0.0 : 30.0 * slot - 15.0);
    return {kCentre.x() + radius * qSin(angle), kCentre.y() - radius * qCos(angle)};
}

void draw_sectors(QPainter& painter, const std::optional<int>& stopped) {
    static const std::array<QColor, 12> kSectors{
        QColor(200, 30, 30),  QColor(30, 30, 30),   QColor(230, 130, 20), QColor(30, 80, 200),
        QColor(20, 140, 60),  QColor(130, 40, 170), QColor(220, 190, 20), QColor(20, 150, 160),
        QColor(200, 60, 130), QColor(90, 60, 30),   QColor(110, 170, 30), QColor(70, 70, 140),
    };
    const QRectF face(8, 8, 88, 88);
    painter.setPen(QPen(QColor(240, 220, 150), 0.8));
    for (int i = 0; i < 12; ++i) {
        const bool lit = stopped == i + 1;
        const QColor colour = kSectors[static_cast<std::size_t>(i)];
        painter.setBrush(lit ? colour.lighter(150) : stopped ? colour.darker(135) : colour);
        painter.drawPie(face, (90 - 30 * i) * 16, -30 * 16);
    }
}

// The numbers stand upright wherever their sector lies, so that 6 and 9 read as themselves.
void draw_numbers(QPainter& painter) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int slot = 1; slot <= 12; ++slot) {
        const QPointF at = slot_point(slot, 35);
        painter.drawText(QRectF(at.x() - 8, at.y() - 6, 16, 12), Qt::AlignCenter, QString::number(slot));
    }
}

// The ball where the wheel stopped, in the groove between the sectors and the rim.
void draw_ball(QPainter& painter, int slot) {
    const QPointF at = slot_point(slot, 46.5);
    QRadialGradient shine(at - QPointF(1, 1), 4);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(190, 190, 200));
    painter.setPen(QPen(QColor(40, 40, 50), 0.8));
    painter.setBrush(shine);
    painter.drawEllipse(at, 4.2, 4.2);
}

}  // namespace

// The wheel on a 104 × 104 grid: a wooden rim, twelve coloured sectors numbered like the cells, and a
// golden hub under the spin button. After a spin the sector where it stopped is lit and the ball lies there.
void draw_casino_wheel(QPainter& painter, const QRectF& area, const DrawingContext& context) {
    painter.save();
    fit_design(painter, area, 104, 104);
    painter.setPen(QPen(QColor(60, 30, 10), 1));
    painter.setBrush(QColor(140, 80, 30));
    painter.drawEllipse(kCentre, 51, 51);
    const std::optional<int>& stopped = context.marks.picked;
    draw_sectors(painter, stopped);
    draw_numbers(painter);

    QRadialGradient gold(QPointF(48, 48), 16);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(180, 130, 20));
    painter.setPen(QPen(QColor(110, 80, 10), 1));
    painter.setBrush(gold);
    painter.drawEllipse(kCentre, 14, 14);
    if (stopped) draw_ball(painter, *stopped);
    painter.restore();
}

}  // namespace art
