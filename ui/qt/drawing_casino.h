#pragma once

#include <QPainter>
#include <QRectF>

#include "ui/qt/drawings.h"

namespace ui::qt {

// The casino's drawings. Each is designed on a grid of its own and scaled to the picture's size.
void draw_casino_entrance(QPainter& painter, const QRectF& area);
void draw_casino_chips5(QPainter& painter, const QRectF& area);
void draw_casino_chips10(QPainter& painter, const QRectF& area);
void draw_casino_chips30(QPainter& painter, const QRectF& area);
void draw_casino_chips50(QPainter& painter, const QRectF& area);
void draw_casino_chips60(QPainter& painter, const QRectF& area);
void draw_casino_chips100(QPainter& painter, const QRectF& area);
void draw_casino_grid(QPainter& painter, const QRectF& area);
void draw_casino_wires(QPainter& painter, const QRectF& area);
void draw_casino_wheel(QPainter& painter, const QRectF& area);
void draw_casino_machine(QPainter& painter, const QRectF& area);
void draw_casino_face_smiling(QPainter& painter, const QRectF& area);
void draw_casino_face_neutral(QPainter& painter, const QRectF& area);
void draw_casino_face_sad(QPainter& painter, const QRectF& area);

}  // namespace ui::qt
