#pragma once

#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace ui::qt {

// How a picture control draws itself: painted anew at its size, so it stays crisp at any scale.
using Drawing = void (*)(QPainter& painter, const QRectF& area);

// The drawing known under a picture's key, or nothing.
Drawing find_drawing(const std::string& key);

}  // namespace ui::qt
