// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/picture_widget.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "ui/controls.h"
#include "ui/qt/drawing.h"

namespace ui::qt {

namespace {

// Paints game drawings into widgets by looking up a key in one catalogue shared by the whole
// program. Both widgets read the key from their control at each paint and hand it to the same
// helper, which paints nothing while no catalogue is set or the key has no drawing.
DrawingCatalogue catalogue = nullptr;

void paint(QWidget& widget, const std::string& key, const QRectF& area, const PictureMarks& marks) {
    const Drawing drawing = catalogue ? catalogue(key) : nullptr;
    if (!drawing) return;
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing(painter, area, DrawingContext{widget.palette(), marks});
}

}  // namespace

void use_drawings(DrawingCatalogue drawings) {
    catalogue = drawings;
}

// Only a reference is kept, so the control must outlive the widget's painting.
PictureWidget::PictureWidget(const Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    paint(*this, picture_.drawing(), QRectF(rect()), picture_.marks());
}

DrawnButton::DrawnButton(const Button& button, QWidget* parent) : QPushButton(parent), button_(button) {}

void DrawnButton::paintEvent(QPaintEvent*) {
    // A button 60 high moves its drawing down 5 while held.
    const qreal press = isDown() ? height() / 12.0 : 0.0;
    paint(*this, button_.drawing(), QRectF(rect()).adjusted(0, press, 0, press), PictureMarks{});
    // The helper's painter has ended by now; a widget takes one active painter at a time.
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace ui::qt
