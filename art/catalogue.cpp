// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>

#include "art/design.h"
#include "art/drawings.h"

namespace art {

using ui::qt::Drawing;

// Ties each picture's text key to the function that paints it, and paints nothing itself. The
// drawing functions are declared here because no shared header lists them, so a new picture needs
// its definition, a declaration in this block and an entry in the table, with parameter types that
// agree or the program will not link. Control starts at use_game_drawings, which hands the lookup
// to the Qt backend; the lookup then answers a key with a function to call.
void draw_bank(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips5(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips10(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips30(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips50(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips60(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_chips100(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_entrance(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_face_neutral(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_face_sad(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_face_smiling(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_grid(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_lever(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_machine(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_spin_knob(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_wheel(QPainter&, const QRectF&, const DrawingContext&);
void draw_casino_wires(QPainter&, const QRectF&, const DrawingContext&);
void draw_doctor(QPainter&, const QRectF&, const DrawingContext&);
void draw_possession_car(QPainter&, const QRectF&, const DrawingContext&);
void draw_possession_house(QPainter&, const QRectF&, const DrawingContext&);
void draw_possession_motorcycle(QPainter&, const QRectF&, const DrawingContext&);

// Every drawing of the game by its key; each is drawn in a file of its own.
Drawing find_drawing(const std::string& key) {
    // Built once, on the first lookup, and only read after that. Should a key stand here twice,
    // the map keeps the first entry and silently drops the second.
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
        {"casino_lever", draw_casino_lever},
        {"casino_machine", draw_casino_machine},
        {"casino_spin_knob", draw_casino_spin_knob},
        {"casino_wheel", draw_casino_wheel},
        {"casino_wires", draw_casino_wires},
        {"doctor", draw_doctor},
        {"possession_car", draw_possession_car},
        {"possession_house", draw_possession_house},
        {"possession_motorcycle", draw_possession_motorcycle},
    };
    const auto it = drawings.find(key);
    // Keys match whole and case by case: "casino_chips5" finds its drawing, while "casino_chips"
    // gives an empty one, so the result has to be tested before it is called.
    return it == drawings.end() ? nullptr : it->second;
}

void use_game_drawings() {
    // The function is passed, not called, so this step alone does not build the table.
    ui::qt::use_drawings(find_drawing);
}

}  // namespace art
