// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QPainter;
class QPalette;
class QRectF;

namespace ui {
struct PictureMarks;
}

namespace ui::qt {

// What a drawing is given besides its area: the palette of the window it stands in, for the outlines and
// grounds that are not part of the object drawn, and the marks the screen has set on its picture.
struct DrawingContext {
    const QPalette& palette;
    const PictureMarks& marks;
};

// How a picture control draws itself: painted anew at its size, so it stays crisp at any scale.
using Drawing = void (*)(QPainter& painter, const QRectF& area, const DrawingContext& context);

// The program's own drawings by key; a key it does not know is drawn as nothing.
using DrawingCatalogue = Drawing (*)(const std::string& key);

// The catalogue every picture control draws from, set once at start-up before any window is built.
void use_drawings(DrawingCatalogue catalogue);

}  // namespace ui::qt
