// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/trade/bankir.h"

#include <array>
#include <string>

#include "base/number_text.h"
#include "base/say.h"
#include "game/deals/bank_deals.h"
#include "screens/module1.h"
#include "ui/layout_metrics.h"

namespace {

// Builds the bank screen from two tables of steps and ties each button to a bank deal. One lambda,
// add_rows, turns a table into rows of a "-" button and a button showing the sum; it is called
// once for loans and once for deposits, with the two deals those buttons run. A click passes the
// row's step to the deal, along with the game state and effects fetched at that moment. The form
// adds no state of its own, and the frame's height comes from the table sizes.
struct BankRow {
    // Both the amount dealt and the source of the plus button's caption, so the sum shown and the
    // sum moved agree.
    i32 step;
    const char* plus;   // takes a loan or deposits
    const char* minus;  // repays or withdraws
};

constexpr std::array<BankRow, 6> kLoanRows{{
    {1, "cmd1p", "cmd1m"},
    {100, "cmd100p", "cmd100m"},
    {1000, "cmd1000p", "cmd1000m"},
    {10000, "cmd10000p", "cmd10000m"},
    {100000, "cmd100000p", "cmd100000m"},
    {1000000, "cmd1000000p", "cmd1000000m"},
}};

constexpr std::array<BankRow, 5> kDepositRows{{
    {1000, "cmd1000vp", "cmd1000vm"},
    {10000, "cmd10000vp", "cmd10000vm"},
    {100000, "cmd100000vp", "cmd100000vm"},
    {1000000, "cmd1000000vp", "cmd1000000vm"},
    {10000000, "cmd10000000vp", "cmd10000000vm"},
}};

using namespace ui::metrics;

constexpr int kFrameTop = 22;  // room for a frame's caption
constexpr int kRowPitch = kButtonHeight + kSpacing / 2;
constexpr int kLabelH = 18;
constexpr int kLoanTop = kFrameTop + kLabelH + kSpacing / 2;
// Follows the number of loan rows, so a row added to kLoanRows pushes the deposit part down and
// makes the frame taller.
constexpr int kDepositLabel = kLoanTop + static_cast<int>(kLoanRows.size()) * kRowPitch + kSpacing / 2;
constexpr int kDepositTop = kDepositLabel + kLabelH + kSpacing / 2;
// Every row brings a half gap below it; the last row's is taken off before the margin.
constexpr int kFrameH =
    kDepositTop + static_cast<int>(kDepositRows.size()) * kRowPitch - kSpacing / 2 + kMargin;
constexpr int kPictureW = 64;
constexpr int kMinusW = 32;
constexpr int kPlusW = 158;
constexpr int kFrameX = kMargin + kPictureW + kSpacing;
constexpr int kFrameW = kMargin + kMinusW + kSpacing + kPlusW + kMargin;
constexpr int kLabelW = kFrameW - 2 * kMargin;

using BankMove = void (*)(GameState&, i32, Effects&);

}  // namespace

bankir::bankir()
    : Form(kName, words::say("bankir", "Банк"), {kFrameX + kFrameW + kMargin, kMargin + kFrameH + kMargin},
           {.close_box = true, .task_bar_entry = false}) {
    // The three pictures stand one above the other beside the frame, as tall as it together.
    const int picture_h = (kFrameH - 2 * kSpacing) / 3;
    // Three heights and two gaps fill the frame's height, short of it by at most two pixels when
    // the division leaves a remainder.
    for (int i = 0; i < 3; ++i) {
        add<ui::Picture>("Image" + std::to_string(i + 1),
                         ui::Rect{kMargin, kMargin + i * (picture_h + kSpacing), kPictureW, picture_h},
                         nullptr, "bank");
    }
    auto* frame = add<ui::Frame>("frmbank", ui::Rect{kFrameX, kMargin, kFrameW, kFrameH}, nullptr,
                                 words::say("bankir", "Банк"));
    add<ui::Label>("lblssuda", ui::Rect{kMargin, kFrameTop, kLabelW, kLabelH}, frame,
                   words::say("bankir", "     Взять ссуду"));
    add<ui::Label>("lblvklad", ui::Rect{kMargin, kDepositLabel, kLabelW, kLabelH}, frame,
                   words::say("bankir", "Сделать вклад"));
    // A screen reader says what each button does with its sum: the captions show only "-" and the sum.
    const auto add_rows = [&](const auto& rows, int top, BankMove plus, BankMove minus,
                              const words::Sentence& plus_name, const words::Sentence& minus_name) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const BankRow& row = rows[i];
            const int y = top + static_cast<int>(i) * kRowPitch;
            const std::string sum = base::figure_text(row.step);
            auto* less = add<ui::Button>(row.minus, ui::Rect{kMargin, y, kMinusW, kButtonHeight}, frame, "-");
            // The handler runs after add_rows has returned, so it holds its own copies of the
            // function pointer and the step.
            less->on_click = [minus, step = row.step] { minus(game(), step, effects()); };
            // The %1 is filled in a copy, which leaves the sentence whole for the next row.
            less->set_accessible_name(words::Sentence(minus_name).arg(sum));
            auto* more = add<ui::Button>(
                row.plus, ui::Rect{kMargin + kMinusW + kSpacing, y, kPlusW, kButtonHeight}, frame, sum);
            more->on_click = [plus, step = row.step] { plus(game(), step, effects()); };
            more->set_accessible_name(words::Sentence(plus_name).arg(sum));
        }
    };
    add_rows(kLoanRows, kLoanTop, take_loan, repay_loan, words::say("bankir", "Взять ссуду %1"),
             words::say("bankir", "Вернуть %1"));
    add_rows(kDepositRows, kDepositTop, deposit, withdraw, words::say("bankir", "Вложить %1"),
             words::say("bankir", "Снять со вклада %1"));
}
