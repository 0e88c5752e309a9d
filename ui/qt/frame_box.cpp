#include "ui/qt/frame_box.h"

#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionGroupBox>

namespace ui::qt {

namespace {

class FrameBox final : public QGroupBox {
  public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QString key = picture_key(option);
        QPixmap picture;
        if (key != painted_key_ || !QPixmapCache::find(key, &picture)) {
            // The first paint of a look draws through the style, as the frame itself would.
            if (key != painted_key_) {
                painted_key_ = key;
                QGroupBox::paintEvent(event);
                return;
            }
            picture = draw_picture(option);
            QPixmapCache::insert(key, picture);
        }
        QPainter painter(this);
        painter.drawPixmap(event->rect(), picture,
                           QRectF(event->rect().topLeft() * picture.devicePixelRatio(),
                                  event->rect().size() * picture.devicePixelRatio()));
    }

  private:
    QString picture_key(const QStyleOptionGroupBox& option) const {
        return QStringLiteral("deltsar-frame-%1x%2-%3-%4-%5-%6-%7")
            .arg(width())
            .arg(height())
            .arg(devicePixelRatioF())
            .arg(option.palette.cacheKey())
            .arg(int(option.state))
            .arg(option.text)
            .arg(font().key());
    }

    QPixmap draw_picture(const QStyleOptionGroupBox& option) const {
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        return picture;
    }

    QString painted_key_;
};

}  // namespace

QGroupBox* make_frame_box(QWidget* parent) {
    return new FrameBox(parent);
}

}  // namespace ui::qt
