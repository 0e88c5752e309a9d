// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

#include "art/drawings.h"
#include "ui/controls.h"

namespace {

struct EdgeCase {
    const char* key;
    int w;
    int h;
    int row;  // the row of pixels looked along, from the left
};

// How far the outer edge of a drawing stands out from the window it is drawn on: the strongest difference
// in lightness within the first four pixels of the drawing met from the left along a row.
int edge_contrast(const EdgeCase& c, const QColor& window, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    QImage image(c.w, c.h, QImage::Format_ARGB32);
    image.fill(window);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::PictureMarks marks;
        art::find_drawing(c.key)(painter, QRectF(0, 0, c.w, c.h), ui::qt::DrawingContext{palette, marks});
    }
    int first = 0;
    while (first < c.w && image.pixelColor(first, c.row) == window) ++first;
    int best = 0;
    for (int x = first; x < std::min(c.w, first + 4); ++x)
        best = std::max(best, std::abs(image.pixelColor(x, c.row).lightness() - window.lightness()));
    return best;
}

// The drawings whose edges are not a colour of the thing drawn take them from the palette, and the black
// 100-chip has a light rim: their outer edge stands out on a light and on a dark window alike.
TEST(ArtPalette, EdgesStandOutOnLightAndDarkWindows) {
    const EdgeCase cases[] = {
        {"casino_wires", 14, 264, 22},         {"casino_chips100", 34, 34, 28},
        {"possession_motorcycle", 24, 24, 17}, {"possession_car", 24, 24, 15},
        {"possession_house", 24, 24, 16},
    };
    for (const EdgeCase& c : cases) {
        EXPECT_GT(edge_contrast(c, QColor(45, 45, 48), QColor(230, 230, 230)), 60) << c.key << " on dark";
        EXPECT_GT(edge_contrast(c, QColor(239, 239, 239), QColor(20, 20, 20)), 60) << c.key << " on light";
    }
}

}  // namespace
