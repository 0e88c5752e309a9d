// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "ui/field_styles.h"
#include "ui/qt/field_style.h"

namespace {

// Checks how single-line fields look once a style has been applied. Field puts one field on a
// window of its own and styles it in the constructor, for the tests on alignment and colours. The
// picture test instead styles a field from make_line_field and an ordinary QLineEdit alike and
// compares what each draws.
struct Field {
    QWidget window;
    // Must stay below window: members are initialised in the order of declaration, and the field
    // needs its parent already built.
    QLineEdit* line = ui::qt::make_line_field(&window);
    explicit Field(const ui::TextFieldStyle& style, int width = 140) {
        ui::qt::style_text_field(*line, style);
        line->setGeometry(9, 9, width, 22);
    }
};

TEST(FieldLook, FiguresStandRightAndTextsLeft) {
    // The temporary Field lives to the end of the full expression, so line is still valid when its
    // alignment is read.
    EXPECT_TRUE(Field(ui::fields::kFigure).line->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Field(ui::fields::kText).line->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(Field(ui::fields::kHintLine).line->alignment() & Qt::AlignLeft);
}

// A read-only field at rest draws itself: pixel for pixel where and as the line edit would.
TEST(FieldLook, AReadOnlyFieldAtRestLooksExactlyAsTheLineEditDrawsIt) {
    struct Case {
        ui::TextFieldStyle style;
        QString text;
        int width;
        int height;
    };
    // Empty, short and long texts, a run of spaces, a descender and odd as well as even sizes, so
    // that a rounding slip in placing the text would show.
    const Case cases[] = {
        {ui::fields::kFigure, QStringLiteral("1234567"), 120, 20},
        {ui::fields::kFigure, QStringLiteral("-5"), 60, 22},
        {ui::fields::kFigure, QStringLiteral("0"), 37, 19},
        {ui::fields::kText, QStringLiteral("Весна    1999"), 140, 20},
        {ui::fields::kText, QStringLiteral("Итоги: доход, расходы и новости сезона"), 700, 21},
        {ui::fields::kText, QStringLiteral("jÿ Щ"), 80, 24},
        {ui::fields::kText, QString(), 80, 20},
        {ui::fields::kHintLine, QStringLiteral("Подсказка: конец сезона"), 300, 22},
        {ui::TextFieldStyle{}, QStringLiteral("Иван Петров"), 150, 21},
        {ui::TextFieldStyle{.figure = true}, QStringLiteral("250000"), 90, 20},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.width + 20, c.height + 20);
        auto* own = ui::qt::make_line_field(&window);
        auto* plain = new QLineEdit(&window);
        // Both get the same style, place and text, so a differing pixel can come only from how
        // they draw.
        for (QLineEdit* line : {own, plain}) {
            ui::qt::style_text_field(*line, c.style);
            line->setGeometry(9, 9, c.width, c.height);
            line->setText(c.text);
        }
        window.show();
        EXPECT_EQ(own->grab().toImage(), plain->grab().toImage()) << c.text.toStdString() << " " << c.width;
    }
}

TEST(FieldLook, FlatFieldsShowTheWindowThroughThemAndReadInItsTextColour) {
    Field flat(ui::fields::kFigure);
    // Alpha 0 makes the base colour fully transparent.
    EXPECT_EQ(flat.line->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_EQ(flat.line->palette().color(QPalette::Text), flat.window.palette().color(QPalette::WindowText));
    EXPECT_FALSE(flat.line->hasFrame());
    EXPECT_EQ(flat.line->focusPolicy(), Qt::ClickFocus);
}

}  // namespace
