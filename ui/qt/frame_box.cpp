// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/frame_box.h"

#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include "ui/qt/paint_cache.h"

namespace ui::qt {

namespace {

// Paints a group box through the style when its look is new, and from a cached picture when the
// same look is painted again. Each paint builds a key that includes the caption and compares it
// with the key of the last new look, so only a repeat reaches the picture cache.
class FrameBox final : public QGroupBox {
  public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QString key = picture_key(*this, option, QStringLiteral("frame-") + option.text);
        // The first paint of a look draws through the style, as the frame itself would.
        if (key != painted_key_) {
            painted_key_ = key;
            QGroupBox::paintEvent(event);
            return;
        }
        const QPixmap picture = cached_picture(key, *this, [&](QPainter& painter) {
            // A painter on a pixmap does not start with the widget's font, which the caption
            // needs.
            painter.setFont(font());
            style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        });
        QPainter painter(this);
        // The source rectangle counts device pixels: at ratio 2, an exposed 20x20 area at (10, 10)
        // reads 40x40 at (20, 20).
        painter.drawPixmap(event->rect(), picture,
                           QRectF(event->rect().topLeft() * picture.devicePixelRatio(),
                                  event->rect().size() * picture.devicePixelRatio()));
    }

  private:
    QString painted_key_;
};

}  // namespace

QGroupBox* make_frame_box(QWidget* parent) {
    return new FrameBox(parent);
}

}  // namespace ui::qt
