// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <functional>

#include "ui/qt/paint_cache.h"

namespace {

// Tests which picture is found under which key in Qt's global pixmap cache. The first test alters
// one property of a widget at a time and expects the key to differ. The second draws a picture
// into the cache, changes the application's palette or style, and expects the picture to be gone
// under its old key.
QString key_of(const QWidget& widget, const QString& look = QStringLiteral("panel")) {
    QStyleOption option;
    option.initFrom(&widget);
    return ui::qt::picture_key(widget, option, look);
}

// The second test looks only at whether a key is present in the cache, so what is painted doesn't
// matter.
void draw_nothing(QPainter&) {}

// Each thing that changes a picture gives it another key: a stale picture is never drawn.
TEST(PaintCache, EveryChangeOfLookGivesAnotherKey) {
    const std::function<void(QWidget&)> changes[] = {
        [](QWidget& w) { w.resize(w.width() + 1, w.height()); },
        [](QWidget& w) {
            QPalette palette = w.palette();
            palette.setColor(QPalette::Base, Qt::darkBlue);
            w.setPalette(palette);
        },
        [](QWidget& w) { w.setEnabled(false); },
        [](QWidget& w) {
            QFont font = w.font();
            font.setPointSize(font.pointSize() + 1);
            w.setFont(font);
        },
    };
    for (const auto& change : changes) {
        // A fresh widget for each change, so that a differing key can come only from that change
        // and not from an earlier one.
        QWidget widget;
        widget.resize(100, 20);
        const QString before = key_of(widget);
        change(widget);
        EXPECT_NE(key_of(widget), before);
    }
    QWidget widget;
    // Same widget and state, so only the look's text, here the caption after "frame-", can tell
    // the two keys apart.
    EXPECT_NE(key_of(widget, QStringLiteral("frame-Банк")), key_of(widget, QStringLiteral("frame-Биржа")));
}

TEST(PaintCache, APaletteOrStyleChangeAtRunTimeForgetsThePictures) {
    const std::function<void()> changes[] = {
        [] {
            QPalette palette = QApplication::palette();
            palette.setColor(QPalette::Window, Qt::darkGray);
            QApplication::setPalette(palette);
        },
        [] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); },
    };
    const QPalette kept = QApplication::palette();
    for (const auto& change : changes) {
        QWidget widget;
        widget.resize(50, 20);
        // Taken before the change and reused after it: a key computed afresh could miss merely
        // because the palette is part of it.
        const QString key = key_of(widget);
        ui::qt::cached_picture(key, widget, draw_nothing);
        QPixmap found;
        // Without this check a picture that was not cached at all would pass as forgotten.
        ASSERT_TRUE(QPixmapCache::find(key, &found));
        change();
        EXPECT_FALSE(QPixmapCache::find(key, &found));
    }
    QApplication::setPalette(kept);
}

}  // namespace
