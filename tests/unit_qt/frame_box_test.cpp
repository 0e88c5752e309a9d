// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/qt/frame_box.h"

namespace {

// The largest difference of any colour channel between two pictures of one size.
int largest_difference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    if (left.size() != right.size()) return 255;
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Painted again from its picture, a frame looks as the style draws it, its soft edges blended once more
// at most one step of a colour apart; a new caption is drawn anew.
TEST(FrameBox, PaintedAgainItLooksAsTheStyleDrawsIt) {
    struct Case {
        QString caption;
        QSize size;
    };
    for (const Case& c : {Case{QStringLiteral("Файл"), {365, 110}}, Case{QString(), {200, 150}},
                          Case{QStringLiteral("Биржа"), {270, 400}}}) {
        QWidget window;
        window.resize(c.size + QSize(20, 20));
        QGroupBox* own = ui::qt::make_frame_box(&window);
        auto* plain = new QGroupBox(&window);
        for (QGroupBox* box : {own, plain}) {
            box->setTitle(c.caption);
            box->setGeometry(QRect(QPoint(9, 9), c.size));
        }
        window.show();
        own->grab();
        EXPECT_LE(largest_difference(own->grab().toImage(), plain->grab().toImage()), 1)
            << c.caption.toStdString();
        own->setTitle(QStringLiteral("Другой"));
        plain->setTitle(QStringLiteral("Другой"));
        own->grab();
        EXPECT_LE(largest_difference(own->grab().toImage(), plain->grab().toImage()), 1)
            << c.caption.toStdString();
    }
}

}  // namespace
