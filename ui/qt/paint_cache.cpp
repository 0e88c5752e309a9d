// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/paint_cache.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace ui::qt {

namespace {

// The keys this cache put into Qt's, forgotten when the application's look changes.
class Pictures final : public QObject {
  public:
    Pictures() { QCoreApplication::instance()->installEventFilter(this); }

    void noted(const QString& key) { keys_.insert(key); }

    bool eventFilter(QObject*, QEvent* event) override {
        const bool look_changed =
            event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::StyleChange;
        // A style change reaches many widgets, each with its own event; once the first has emptied
        // the set, the rest cost nothing until a new picture is noted.
        if (look_changed && !keys_.isEmpty()) forget();
        return false;
    }

  private:
    void forget() {
        // Qt may have dropped a picture already to make room; removing its key then does nothing.
        for (const QString& key : std::as_const(keys_)) QPixmapCache::remove(key);
        keys_.clear();
    }
    QSet<QString> keys_;
};

Pictures& pictures() {
    // Made on first use, because the constructor needs the application object to exist.
    static Pictures kept;
    return kept;
}

}  // namespace

QString picture_key(const QWidget& widget, const QStyleOption& option, const QString& look) {
    // The last call fills %6 to %8 in one pass, so a caption containing "%1" stays as it is.
    return QStringLiteral("deltsar-%1x%2-%3-%4-%5-%6-%7-%8")
        .arg(widget.width())
        .arg(widget.height())
        .arg(widget.devicePixelRatioF())
        .arg(option.palette.cacheKey())
        .arg(int(option.state))
        .arg(widget.style()->name(), widget.font().key(), look);
}

QPixmap cached_picture(const QString& key, const QWidget& widget,
                       const std::function<void(QPainter&)>& draw) {
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    const qreal ratio = widget.devicePixelRatioF();
    // Sized in device pixels: 100x30 at ratio 1.5 gives 150x45, while `draw` still works in widget
    // coordinates.
    picture = QPixmap(widget.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the style may leave parts undrawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    draw(painter);
    painter.end();
    QPixmapCache::insert(key, picture);
    pictures().noted(key);
    return picture;
}

}  // namespace ui::qt
