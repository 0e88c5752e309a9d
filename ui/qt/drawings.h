#pragma once

#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace ui::qt {

// How a picture control draws itself: painted anew at its size, so it stays crisp at any scale.
using Drawing = void (*)(QPainter& painter, const QRectF& area);

// Maps a design grid of w × h onto the area, so that a drawing made on the grid is painted anew at any size.
void fit_design(QPainter& painter, const QRectF& area, double w, double h);

// The drawing known under a picture's key, or nothing.
Drawing find_drawing(const std::string& key);

}  // namespace ui::qt
