// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>

#include "art/casino_chip.h"
#include "art/design.h"

namespace art {

namespace {

struct ChipLook {
    int value;
    int stack;  // chips drawn in the stack
    QColor colour;
};

// One chip seen from above at a slant: a coloured disc with white edge marks on a darker side.
void draw_chip(QPainter& painter, qreal y, const QColor& colour) {
    const QRectF disc(4, y, 28, 10);
    painter.setPen(QPen(chip_rim(colour), 0.8));
    painter.setBrush(colour.darker(130));
    painter.drawRect(QRectF(4, y + 5, 28, 3));
    painter.drawEllipse(disc.translated(0, 3));
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::FlatCap));
    for (int mark = 0; mark < 6; ++mark) painter.drawArc(disc, mark * 960 + 160, 320);
}

// A stack of chips on a 36 × 36 grid with the unit's value on the top chip, stood in the middle of the
// grid whatever its height, so that every row's stack lines up with the row's price and button.
void draw_stack(QPainter& painter, const QRectF& area, const ChipLook& look) {
    painter.save();
    fit_design(painter, area, 36, 36);
    const qreal top = 22 - 4.0 * (look.stack - 1);
    painter.translate(0, 18 - (top + 35) / 2);
    for (int i = 0; i < look.stack; ++i) draw_chip(painter, 22 - 4.0 * i, look.colour);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(7);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(4, top, 28, 10), Qt::AlignCenter, QString::number(look.value));
    painter.restore();
}

}  // namespace

void draw_casino_chips5(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {5, 1, QColor(200, 30, 30)});
}

void draw_casino_chips10(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {10, 2, kTenChipColour});
}

void draw_casino_chips30(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {30, 3, QColor(20, 140, 60)});
}

void draw_casino_chips50(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {50, 4, QColor(230, 130, 20)});
}

void draw_casino_chips60(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {60, 4, QColor(130, 40, 170)});
}

void draw_casino_chips100(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_stack(painter, area, {100, 5, QColor(40, 40, 40)});
}

}  // namespace art
