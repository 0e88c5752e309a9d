#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "ui/field_styles.h"
#include "ui/qt/field_style.h"

namespace {

const QString kLongName = QStringLiteral("Константин Константинопольский-Многоименный");

struct Field {
    QWidget window;
    QLineEdit* line = ui::qt::make_line_field(&window);
    explicit Field(const ui::TextFieldStyle& style, int width = 140) {
        ui::qt::style_text_field(*line, style);
        line->setGeometry(9, 9, width, 22);
    }
};

TEST(FieldLook, ANameTooLongForItsFieldIsToldInItsTooltip) {
    Field field(ui::fields::kText);
    field.line->setText(kLongName);
    EXPECT_EQ(field.line->toolTip(), kLongName);
    field.line->setText(QStringLiteral("Иван"));
    EXPECT_TRUE(field.line->toolTip().isEmpty());
}

TEST(FieldLook, AFieldThatGrowsToHoldItsTextDropsTheTooltip) {
    Field field(ui::fields::kText);
    field.window.show();
    field.line->setText(kLongName);
    field.line->resize(1000, 22);
    EXPECT_TRUE(field.line->toolTip().isEmpty());
}

TEST(FieldLook, AFieldThePlayerTypesIntoScrollsInsteadOfEliding) {
    Field field(ui::TextFieldStyle{.read_only = false});
    field.line->setText(kLongName);
    EXPECT_TRUE(field.line->toolTip().isEmpty());
}

TEST(FieldLook, ATooltipOfItsOwnIsLeftAlone) {
    Field field(ui::fields::kText);
    field.line->setToolTip(QStringLiteral("Подсказка"));
    field.line->setText(QStringLiteral("Иван"));
    EXPECT_EQ(field.line->toolTip(), QStringLiteral("Подсказка"));
}

TEST(FieldLook, FiguresStandRightAndTextsLeft) {
    EXPECT_TRUE(Field(ui::fields::kFigure).line->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Field(ui::fields::kText).line->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(Field(ui::fields::kHintLine).line->alignment() & Qt::AlignLeft);
}

TEST(FieldLook, FlatFieldsShowTheWindowThroughThemAndReadInItsTextColour) {
    Field flat(ui::fields::kFigure);
    EXPECT_EQ(flat.line->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_EQ(flat.line->palette().color(QPalette::Text), flat.window.palette().color(QPalette::WindowText));
    EXPECT_FALSE(flat.line->hasFrame());
    EXPECT_EQ(flat.line->focusPolicy(), Qt::ClickFocus);
}

}  // namespace
