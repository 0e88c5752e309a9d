#pragma once

#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace ui::qt {

// How a picture control draws itself: painted anew at its size, so it stays crisp at any scale.
using Drawing = std::function<void(QPainter& painter, const QRectF& area)>;

// The drawing registered under a key, or nothing.
const Drawing* find_drawing(const std::string& key);
void register_drawing(const std::string& key, Drawing drawing);

}  // namespace ui::qt
