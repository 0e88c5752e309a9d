// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/design.h"

namespace art {

namespace {

// The picture is designed on a 32 x 62 grid, the shape of the bank's tall picture boxes, and scaled
// evenly into its box so that the coins stay round.
constexpr double kGridW = 32.0;
constexpr double kGridH = 62.0;

const QColor kNoteGreen(96, 160, 96);
const QColor kNoteDark(36, 92, 44);
const QColor kGold(232, 186, 48);
const QColor kGoldDark(150, 104, 16);

void draw_banknote(QPainter& p, double y) {
    p.setPen(QPen(kNoteDark, 0.8));
    p.setBrush(kNoteGreen);
    p.drawRoundedRect(QRectF(2, y, 28, 14), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, y + 2, 24, 10));
    p.setBrush(QColor(200, 228, 190));
    p.drawEllipse(QPointF(16, y + 7), 4, 4);
    QFont font = p.font();
    font.setPixelSize(6);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(12, y + 3, 8, 8), Qt::AlignCenter, "$");
}

// A coin seen from the side: its rim, then its face on top.
void draw_coin(QPainter& p, double y) {
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(kGoldDark);
    p.drawRoundedRect(QRectF(5, y, 22, 6), 3, 3);
    p.setBrush(kGold);
    p.drawEllipse(QRectF(5, y - 2, 22, 6));
}

}  // namespace

// Decorations of the bank: a banknote above a stack of gold coins.
void draw_bank(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    fit_design_evenly(painter, area, kGridW, kGridH);
    draw_banknote(painter, 4);
    for (int coin = 0; coin < 8; ++coin) draw_coin(painter, 54 - coin * 4.5);
    painter.restore();
}

}  // namespace art
