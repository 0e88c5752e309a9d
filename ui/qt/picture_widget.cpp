#include "ui/qt/picture_widget.h"

#include <QPainter>

#include "ui/controls.h"
#include "ui/qt/drawing.h"

namespace ui::qt {

namespace {

DrawingCatalogue catalogue = nullptr;

}  // namespace

void use_drawings(DrawingCatalogue drawings) {
    catalogue = drawings;
}

PictureWidget::PictureWidget(const Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    const Drawing drawing = catalogue ? catalogue(picture_.drawing()) : nullptr;
    if (!drawing) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing(painter, QRectF(rect()), DrawingContext{palette(), picture_.marks()});
}

}  // namespace ui::qt
