// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "tools/layout_check/layout_faults.h"
#include "ui/qt/field_style.h"

namespace {

// Gives layout_faults small windows and checks the faults it reports. Each FaultCase pairs a
// function that fills the window with a part of the message expected; line and button build the
// common controls, and a single test walks the table. The cases cover nearness to the window's
// edges, the side on which figures stand, and text too wide for its control. Harmless look-alikes
// stand among the faulty cases, so that a check that reports too much fails as well.
struct FaultCase {
    const char* what;
    std::function<void(QWidget& window)> place;  // puts one control named "c" on a 300 × 100 window
    const char* fault;                           // a part of the one fault expected, or "" for none
};

// The window is the parent and deletes the field when the case ends. Vertical centring is added
// here, so callers give only the horizontal side.
QLineEdit* line(QWidget& window, QRect place, const QString& text, bool read_only, Qt::Alignment align) {
    auto* field = new QLineEdit(&window);
    field->setObjectName("c");
    field->setGeometry(place);
    field->setReadOnly(read_only);
    field->setAlignment(align | Qt::AlignVCenter);
    field->setText(text);
    return field;
}

QPushButton* button(QWidget& window, QRect place, const QString& text) {
    auto* b = new QPushButton(text, &window);
    b->setObjectName("c");
    b->setGeometry(place);
    return b;
}

const QString kLong = QStringLiteral("Очень длинное имя игрока, которое в поле не помещается");

const FaultCase kCases[] = {
    {"a button at the margin",
     [](QWidget& w) {
         // Exactly 9 px from the left and the top: the limit itself is allowed.
         button(w, {9, 9, 80, 28}, "OK");
     },
     ""},
    {"a button 4 px from the left",
     [](QWidget& w) {
         button(w, {4, 20, 80, 28}, "OK");
     },
     "closer than 9 px"},
    {"a button touching the bottom",
     [](QWidget& w) {
         // 72 + 28 = 100, the height of the window, so no gap is left below.
         button(w, {20, 72, 80, 28}, "OK");
     },
     "closer than 9 px"},
    {"a button reaching the right edge",
     [](QWidget& w) {
         // 215 + 80 = 295, which leaves 5 px of the 300.
         button(w, {215, 20, 80, 28}, "OK");
     },
     "closer than 9 px"},
    {"a picture running to the edge",
     [](QWidget& w) {
         // A plain QWidget may touch the left, top and right edges without a fault.
         auto* picture = new QWidget(&w);
         picture->setGeometry(0, 0, 300, 40);
     },
     ""},
    {"a figure read from the right",
     [](QWidget& w) {
         line(w, {20, 20, 100, 22}, "-2147483648", true, Qt::AlignRight);
     },
     ""},
    {"a figure read from the left",
     [](QWidget& w) {
         // Digits, read-only and left-aligned together make the fault; the next two cases change
         // one of these each and must pass.
         line(w, {20, 20, 100, 22}, "12500", true, Qt::AlignLeft);
     },
     "not right-aligned"},
    {"a number the player types, from the left",
     [](QWidget& w) {
         line(w, {20, 20, 100, 22}, "12500", false, Qt::AlignLeft);
     },
     ""},
    {"a read-only word from the left",
     [](QWidget& w) {
         line(w, {20, 20, 100, 22}, "Весна", true, Qt::AlignLeft);
     },
     ""},
    {"a button's caption cut",
     [](QWidget& w) {
         button(w, {20, 20, 40, 28}, "Обменять фишки и уйти");
     },
     "its text needs"},
    {"a read-only line cut",
     [](QWidget& w) {
         line(w, {20, 20, 100, 22}, kLong, true, Qt::AlignLeft);
     },
     "its text needs"},
    {"a read-only line that elides",
     [](QWidget& w) {
         // Same text and size as the case before, but this field shortens its text itself, so
         // nothing is reported.
         auto* field = ui::qt::make_line_field(&w);
         field->setObjectName("c");
         field->setGeometry(20, 20, 100, 22);
         field->setReadOnly(true);
         field->setText(kLong);
     },
     ""},
    {"a figure too wide for an eliding field",
     [](QWidget& w) {
         // Eliding does not excuse a figure: a number with digits missing could be read as another
         // number.
         auto* field = ui::qt::make_line_field(&w);
         field->setObjectName("c");
         field->setGeometry(20, 20, 40, 22);
         field->setReadOnly(true);
         field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         field->setText("-2147483648");
     },
     "its text needs"},
};

TEST(LayoutFaults, FindsWhatAPlayerSeesAtAGlance) {
    for (const FaultCase& c : kCases) {
        QWidget window;
        // A fresh window for each case keeps one case's controls out of the next.
        window.resize(300, 100);
        c.place(window);
        const auto faults = layout_faults(window);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
        } else {
            // Stops the test unless there is exactly one fault, so front() below is never called
            // on an empty list.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.what << ": " << faults.front();
        }
    }
}

}  // namespace
