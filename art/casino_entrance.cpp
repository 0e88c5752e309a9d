// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>

#include "art/design.h"
#include "base/say.h"

namespace art {

// The casino by night on a 400 × 110 grid: a lit sign over a doorway, a doorman beside it.
void draw_casino_entrance(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    // From here on coordinates are grid units, with y growing downwards to the ground at 110.
    fit_design(painter, area, 400, 110);

    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(10, 10, 40));
    sky.setColorAt(1, QColor(50, 30, 80));
    painter.fillRect(QRectF(0, 0, 400, 110), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 220));
    // The remainder scatters the heights between 6 and 23: star 3 stands at x 93, y 6 + 21 % 18 =
    // 9. The sign is painted later and covers stars behind it.
    for (int star = 0; star < 15; ++star)
        painter.drawEllipse(QPointF(12 + star * 27, 6 + (star * 7) % 18), 0.9, 0.9);

    painter.setBrush(QColor(70, 40, 50));
    painter.drawRect(QRectF(90, 30, 220, 80));

    painter.setPen(QPen(QColor(250, 210, 60), 1.5));
    painter.setBrush(QColor(150, 0, 30));
    // The sign reaches down to 38, over the top of the wall at 30, so it has to be painted after
    // the wall.
    painter.drawRoundedRect(QRectF(120, 8, 160, 30), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 120));
    // The last bulb stands at 126 + 15 * 9.9 = 274.5, just inside the sign's right edge at 280.
    for (int bulb = 0; bulb < 16; ++bulb) {
        painter.drawEllipse(QPointF(126 + bulb * 9.9, 11.5), 1.6, 1.6);
        painter.drawEllipse(QPointF(126 + bulb * 9.9, 34.5), 1.6, 1.6);
    }
    QFont font = painter.font();
    font.setBold(true);
    // A size in pixels is scaled with the grid, so the word keeps fitting between the two rows of
    // bulbs.
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(QColor(255, 240, 150));
    painter.drawText(QRectF(120, 8, 160, 30), Qt::AlignCenter,
                     QString::fromStdString(words::say("casino_entrance", "КАЗИНО")));

    QLinearGradient light(0, 50, 0, 110);
    light.setColorAt(0, QColor(255, 220, 130));
    light.setColorAt(1, QColor(200, 130, 40));
    painter.setPen(QPen(QColor(250, 210, 60), 1.5));
    painter.setBrush(light);
    painter.drawRect(QRectF(180, 52, 40, 58));
    painter.setPen(QPen(QColor(150, 90, 30), 1));
    painter.drawLine(QPointF(200, 52), QPointF(200, 110));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 15, 20));
    // The doorman is built from overlapping shapes: the legs begin at 96, inside the coat that
    // ends at 98, so no gap shows.
    painter.drawEllipse(QPointF(246, 66), 5, 5);
    painter.drawRoundedRect(QRectF(238, 72, 16, 26), 4, 4);
    painter.drawRect(QRectF(240, 96, 5, 14));
    painter.drawRect(QRectF(247, 96, 5, 14));
    painter.restore();
}

}  // namespace art
