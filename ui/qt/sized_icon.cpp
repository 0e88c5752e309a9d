// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/sized_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>

namespace ui::qt {

// Serves an icon from separate image files: a request is matched to one listed size, which
// completes the file name, and the decoded pixmap is shared through QPixmapCache and scaled if its
// size differs. Painting takes the same path.
SizedIconFiles::SizedIconFiles(QString pattern, QList<int> sizes)
    : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {}

QIconEngine* SizedIconFiles::clone() const {
    return new SizedIconFiles(pattern_, sizes_);
}

QList<QSize> SizedIconFiles::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> all;
    for (int side : sizes_) all.append(QSize(side, side));
    return all;
}

int SizedIconFiles::nearest(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    // Among 16, 24, 32 and 48, a request for 40x30 wants 40 and takes 48. back() needs a list that
    // is not empty, which pixmap() checks first.
    const auto covering =
        std::find_if(sizes_.begin(), sizes_.end(), [&](int side) { return side >= wanted; });
    return covering == sizes_.end() ? sizes_.back() : *covering;
}

QPixmap SizedIconFiles::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    if (sizes_.isEmpty() || size.isEmpty()) return {};
    const QString file = pattern_.arg(nearest(size));
    QPixmap drawn;
    if (!QPixmapCache::find(file, &drawn) && drawn.load(file)) QPixmapCache::insert(file, drawn);
    // A square file asked for at 40x30 comes back as 30x30.
    if (drawn.isNull() || drawn.size() == size) return drawn;
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void SizedIconFiles::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
}

QIcon game_icon() {
    return QIcon(new SizedIconFiles(":/icons/deltsar-%1.png", {16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace ui::qt
