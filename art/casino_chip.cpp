// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/casino_chip.h"

#include <QPen>

namespace art {

QColor chip_rim(const QColor& colour) {
    // Lightness runs from 0 to 255: a (40, 40, 40) chip has 40 and gets the light grey, while
    // kTenChipColour has 115 and is darkened.
    return colour.lightness() < 70 ? QColor(215, 215, 215) : colour.darker(160);
}

void draw_chip_from_above(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(chip_rim(colour), radius / 8));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    // Centred at 0.8 of the radius with a pen a quarter radius wide, the marks stay just inside
    // the rim.
    const QRectF edge(centre.x() - radius * 0.8, centre.y() - radius * 0.8, radius * 1.6, radius * 1.6);
    painter.setPen(QPen(Qt::white, radius / 4, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree: 960 is a step of 60°, 320 a mark of 20°.
    for (int mark = 0; mark < 6; ++mark) painter.drawArc(edge, mark * 960, 320);
    painter.setPen(QPen(QColor(255, 255, 255, 170), radius / 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.5, radius * 0.5);
    painter.restore();
}

}  // namespace art
