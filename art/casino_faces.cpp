// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>

#include "art/design.h"

namespace art {

namespace {

// The mood decides only the mouth; skin and eyes are the same for all three.
enum class Mood { smiling, neutral, sad };

// A yellow round face on a 32 × 32 grid.
void draw_face(QPainter& painter, const QRectF& area, Mood mood) {
    painter.save();
    fit_design(painter, area, 32, 32);
    // The centre lies up and left of the face's own at (16, 16), which makes the light seem to
    // fall from there.
    QRadialGradient skin(QPointF(12, 11), 18);
    skin.setColorAt(0, QColor(255, 244, 120));
    skin.setColorAt(1, QColor(240, 196, 20));
    painter.setPen(QPen(QColor(120, 80, 0), 1.2));
    painter.setBrush(skin);
    // With half the pen's width the outline reaches 15.1 from the centre, within the 16 the grid
    // allows.
    painter.drawEllipse(QPointF(16, 16), 14.5, 14.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 10));
    painter.drawEllipse(QPointF(11, 12.5), 2, 3);
    painter.drawEllipse(QPointF(21, 12.5), 2, 3);

    painter.setPen(QPen(QColor(40, 30, 10), 2, Qt::SolidLine, Qt::RoundCap));
    // Without this the eyes' brush would fill the area between the curved mouth and its chord.
    painter.setBrush(Qt::NoBrush);
    // This start serves the smile; the other moods move to their own before drawing.
    QPainterPath mouth(QPointF(9.5, 21));
    switch (mood) {
        case Mood::smiling:
            // The curve goes only halfway to its control point: the smile's lowest point is y
            // 24.5, not 28.
            mouth.quadTo(QPointF(16, 28), QPointF(22.5, 21));
            break;
        case Mood::neutral:
            mouth.moveTo(QPointF(10.5, 22.5));
            mouth.lineTo(QPointF(21.5, 22.5));
            break;
        case Mood::sad:
            mouth.moveTo(QPointF(9.5, 25));
            // The control point above the ends bends the mouth upwards, to y 21.5 in the middle.
            mouth.quadTo(QPointF(16, 18), QPointF(22.5, 25));
            break;
    }
    painter.drawPath(mouth);
    painter.restore();
}

}  // namespace

void draw_casino_face_smiling(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_face(painter, area, Mood::smiling);
}

void draw_casino_face_neutral(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_face(painter, area, Mood::neutral);
}

void draw_casino_face_sad(QPainter& painter, const QRectF& area, const DrawingContext&) {
    draw_face(painter, area, Mood::sad);
}

}  // namespace art
