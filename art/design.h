// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRectF>

#include "ui/controls.h"
#include "ui/qt/drawing.h"

namespace art {

using ui::qt::DrawingContext;

// Maps a design grid of w × h onto the area, so that a drawing made on the grid is painted anew at any size.
void fit_design(QPainter& painter, const QRectF& area, double w, double h);

// The same, scaled evenly and centred, so that a round thing stays round in a box of another shape.
void fit_design_evenly(QPainter& painter, const QRectF& area, double w, double h);

// An outline for a thing whose outline is not its own colour: the window's text colour, softened.
QColor outline(const DrawingContext& context);

}  // namespace art
