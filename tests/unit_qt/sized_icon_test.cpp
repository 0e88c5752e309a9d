// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "ui/qt/sized_icon.h"

namespace {

// Files of a few sizes, each filled with a colour of its own so that a pixmap tells which file it came from.
struct IconFiles {
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it. The %1 becomes the side, as in
    // icon-16.png.
    QString pattern = dir.filePath("icon-%1.png");
    void write(int side, QColor colour) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(pattern.arg(side)));
    }
};

TEST(SizedIcon, EachSizeAskedForIsDrawnFromTheSmallestFileThatCoversIt) {
    IconFiles files;
    files.write(16, Qt::red);
    files.write(32, Qt::green);
    files.write(64, Qt::blue);
    // QIcon takes ownership of the engine, so nothing here deletes it.
    const QIcon icon(new ui::qt::SizedIconFiles(files.pattern, {16, 32, 64}));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    struct Case {
        int asked;
        QColor from;
    };
    // 20 is not covered by the 16 file and comes from 32; 48 likewise comes from 64. No file
    // covers 128, so the largest is scaled up.
    for (const Case& c : {Case{16, Qt::red}, Case{20, Qt::green}, Case{32, Qt::green}, Case{48, Qt::blue},
                          Case{128, Qt::blue}}) {
        const QPixmap drawn = icon.pixmap(c.asked);
        EXPECT_EQ(drawn.size(), QSize(c.asked, c.asked)) << c.asked;
        // The middle pixel lies away from the edges, where scaling could blend the colour.
        EXPECT_EQ(drawn.toImage().pixelColor(c.asked / 2, c.asked / 2), c.from) << c.asked;
    }
}

TEST(SizedIcon, OnlyTheFileOfTheSizeAskedForIsRead) {
    IconFiles files;
    files.write(32, Qt::green);
    // Sizes 16 and 64 are declared but have no file. Asking for 24 succeeds, as it needs the 32
    // file alone.
    const QIcon icon(new ui::qt::SizedIconFiles(files.pattern, {16, 32, 64}));
    EXPECT_EQ(icon.pixmap(24).toImage().pixelColor(12, 12), QColor(Qt::green));
    // 8 belongs to the 16 file, which does not exist: the result is a null pixmap, not one drawn
    // from the 32 file.
    EXPECT_TRUE(icon.pixmap(8).isNull());
}

}  // namespace
