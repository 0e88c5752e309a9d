// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPainterPath>

#include "art/design.h"

namespace art {

namespace {

// The picture is designed on a 32 x 32 grid and stretched to its box.
constexpr double kGrid = 32.0;

const QColor kCrossRed(204, 24, 32);
const QColor kGownGreen(38, 128, 72);
const QColor kMaskGreen(120, 190, 140);
const QColor kSkin(246, 206, 170);
// Fixed, not taken from outline(), so the doctor's lines stay dark green whatever the window's
// palette.
const QColor kOutline(20, 60, 36);

void draw_cross(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kCrossRed);
    p.drawRect(QRectF(11, 0, 10, 32));
    // The crossbar is centred at y 13, above the grid's middle, so that its arms show on both
    // sides of the head.
    p.drawRect(QRectF(0, 8, 32, 10));
}

void draw_gown(QPainter& p) {
    QPainterPath gown;
    gown.moveTo(4, 32);
    gown.cubicTo(4, 26, 8, 23.5, 12.5, 23);
    // The two lines through (16, 27) cut the V of the collar, and the red cross behind shows
    // through it.
    gown.lineTo(16, 27);
    gown.lineTo(19.5, 23);
    gown.cubicTo(24, 23.5, 28, 26, 28, 32);
    gown.closeSubpath();
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(kGownGreen);
    p.drawPath(gown);
}

void draw_head(QPainter& p) {
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(16, 15.5), 6, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    // The eyes lie between the cap's edge at y 12.5 and the mask's at 16.2, so the later layers
    // leave them visible.
    p.drawEllipse(QPointF(13.6, 14.2), 0.8, 0.8);
    p.drawEllipse(QPointF(18.4, 14.2), 0.8, 0.8);
}

void draw_cap_and_mirror(QPainter& p) {
    QPainterPath cap;
    cap.moveTo(9.6, 12.5);
    // The control points at y 5.5 pull the curve up only to 7.25, just enough to cover the top of
    // the head at 8.5.
    cap.cubicTo(9.6, 5.5, 22.4, 5.5, 22.4, 12.5);
    cap.closeSubpath();
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(kGownGreen);
    p.drawPath(cap);

    p.setBrush(QColor(200, 204, 210));
    p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.2, 8.7), 0.8, 0.8);
}

void draw_mask(QPainter& p) {
    QPainterPath mask;
    mask.moveTo(10.5, 16.2);
    mask.lineTo(21.5, 16.2);
    mask.cubicTo(21.5, 20.5, 19, 22, 16, 22);
    // This curve ends where the path began, so the mask needs no closing line.
    mask.cubicTo(13, 22, 10.5, 20.5, 10.5, 16.2);
    p.setPen(QPen(kOutline, 0.5));
    p.setBrush(kMaskGreen);
    p.drawPath(mask);
    p.drawLine(QPointF(12, 18), QPointF(20, 18));
    p.drawLine(QPointF(12.5, 19.8), QPointF(19.5, 19.8));
}

}  // namespace

// A doctor in green, with a head mirror on the cap and a face mask, in front of a red cross.
void draw_doctor(QPainter& painter, const QRectF& area, const DrawingContext&) {
    painter.save();
    fit_design(painter, area, kGrid, kGrid);
    // Back to front: each step paints over the ones before it, so the head must come before the
    // cap and the mask that cover parts of it.
    draw_cross(painter);
    draw_gown(painter);
    draw_head(painter);
    draw_cap_and_mirror(painter);
    draw_mask(painter);
    painter.restore();
}

}  // namespace art
