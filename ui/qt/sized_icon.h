// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

namespace ui::qt {

// An icon drawn at several sizes, one file for each: a file is decoded only when a size near its own is
// first asked for, so that a window system that shows one size never pays for the others.
class SizedIconFiles final : public QIconEngine {
  public:
    // `pattern` holds %1 where the size stands in a file's name; sizes from the smallest up.
    SizedIconFiles(QString pattern, QList<int> sizes);

    QIconEngine* clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

  private:
    // The smallest size that covers the one asked for, else the largest.
    int nearest(const QSize& size) const;

    QString pattern_;
    QList<int> sizes_;
};

// The game's own icon, at every size it is drawn in.
QIcon game_icon();

}  // namespace ui::qt
