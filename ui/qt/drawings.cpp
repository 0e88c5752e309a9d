/*
 * Looks up a picture's key in a fixed table of plain drawing functions, and gives those functions
 * a shared way to scale their design grid to the area they paint.
 */
#include "ui/qt/drawings.h"

#include <QPainter>
#include <QRectF>

#include <map>

#include "ui/qt/drawing_casino.h"

namespace ui::qt {

// The painter keeps the changed transform, so a caller that paints something else afterwards must
// save and restore it; w and h must not be zero.
void fit_design(QPainter& painter, const QRectF& area, double w, double h) {
    // Moving before scaling keeps the offset unscaled: with a 100 × 50 grid on a 200 × 100 area at
    // (10, 20), grid point (50, 25) lands at (110, 70).
    painter.translate(area.topLeft());
    painter.scale(area.width() / w, area.height() / h);
}

void draw_bank(QPainter& painter, const QRectF& area);
void draw_possession(QPainter& painter, const QRectF& area);
void draw_doctor(QPainter& painter, const QRectF& area);

// Every drawing of the game by its key; each is drawn in a file of its own.
Drawing find_drawing(const std::string& key) {
    // Built on the first call and kept, so later calls only search.
    static const std::map<std::string, Drawing> drawings{
        {"bank", draw_bank},
        {"casino_chips5", draw_casino_chips5},
        {"casino_chips10", draw_casino_chips10},
        {"casino_chips30", draw_casino_chips30},
        {"casino_chips50", draw_casino_chips50},
        {"casino_chips60", draw_casino_chips60},
        {"casino_chips100", draw_casino_chips100},
        {"casino_entrance", draw_casino_entrance},
        {"casino_face_neutral", draw_casino_face_neutral},
        {"casino_face_sad", draw_casino_face_sad},
        {"casino_face_smiling", draw_casino_face_smiling},
        {"casino_grid", draw_casino_grid},
        {"casino_machine", draw_casino_machine},
        {"casino_wheel", draw_casino_wheel},
        {"casino_wires", draw_casino_wires},
        {"doctor", draw_doctor},
        {"possession", draw_possession},
    };
    const auto it = drawings.find(key);
    return it == drawings.end() ? nullptr : it->second;
}

}  // namespace ui::qt
