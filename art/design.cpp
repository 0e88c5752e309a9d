// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/design.h"

#include <algorithm>

namespace art {

// Prepares the painter and the outline colour for the drawings; both fits add to the transform
// already set, so callers enclose them in save and restore.
void fit_design(QPainter& painter, const QRectF& area, double w, double h) {
    painter.translate(area.topLeft());
    painter.scale(area.width() / w, area.height() / h);
}

void fit_design_evenly(QPainter& painter, const QRectF& area, double w, double h) {
    const double scale = std::min(area.width() / w, area.height() / h);
    // A 24 × 24 grid in a 48 × 24 area at the origin gets scale 1 and starts at x 12, y 0.
    painter.translate(area.center().x() - w * scale / 2, area.center().y() - h * scale / 2);
    painter.scale(scale, scale);
}

QColor outline(const DrawingContext& context) {
    QColor colour = context.palette.color(QPalette::WindowText);
    colour.setAlphaF(0.75f);
    return colour;
}

}  // namespace art
