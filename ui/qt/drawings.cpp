#include "ui/qt/drawings.h"

#include <map>

namespace ui::qt {

void draw_possession(QPainter& painter, const QRectF& area);
void draw_doctor(QPainter& painter, const QRectF& area);

// Every drawing of the game by its key; each is drawn in a file of its own.
Drawing find_drawing(const std::string& key) {
    static const std::map<std::string, Drawing> drawings{
        {"doctor", draw_doctor},
        {"possession", draw_possession},
    };
    const auto it = drawings.find(key);
    return it == drawings.end() ? nullptr : it->second;
}

}  // namespace ui::qt
