// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/trade/birja.h"

#include <array>

#include "base/say.h"
#include "game/deals/exchange_deals.h"
#include "game/deals/stake_prices.h"
#include "game/proverka.h"
#include "screens/module1.h"
#include "screens/trade/exchange_rows.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

constexpr int kFrameTop = 22;  // room for a frame's caption
constexpr int kRowPitch = kButtonHeight + kSpacing / 2;
// The five figures' names in their column order on the screen.
constexpr std::array<std::string_view, 5> kColumns{"dahod", "stoimost", "stoimostakcii", "prodazaakcii",
                                                   "pr"};
// What a screen reader says of each column, as the header names it.
constexpr std::array<const char*, 5> kColumnNames{
    SAY_LATER("birja", "доход в сезон"), SAY_LATER("birja", "состояние компании"),
    SAY_LATER("birja", "купля"), SAY_LATER("birja", "продажа"), SAY_LATER("birja", "%акций")};
// Each column's right-aligned figures end where its header word ends, as the game's font sets the header at
// the desktop's default size; a column reaches left to just after the column before it, so that the
// game's widest figures fit.
constexpr std::array<int, 5> kColumnRight{212, 366, 449, 563, 636};
constexpr int kColumnGap = 4;
constexpr int kFirstColumnLeft = 121;  // right of the company's buttons

constexpr int column_left(std::size_t col) {
    return col == 0 ? kFirstColumnLeft : kColumnRight[col - 1] + kColumnGap;
}
// The header needs this much in a font one size larger than the default.
constexpr int kHeaderW = 700;
constexpr int kHeaderH = 18;
constexpr int kRowsTop = kFrameTop + kHeaderH + kSpacing;
constexpr int kFrameW = kHeaderW + 2 * kMargin;
constexpr int kFrameH = kRowsTop + static_cast<int>(kCompanies) * kRowPitch - kSpacing / 2 + kMargin;
constexpr int kHintTop = kMargin + kFrameH + kSpacing;
constexpr ui::Size kSize{kFrameW + 2 * kMargin, kHintTop + kRowHeight + kMargin};
constexpr int kSellW = 24;
constexpr int kBuyW = 90;

}  // namespace

birja::birja()
    : Form(kName, words::say("birja", "Биржа"), kSize, {.close_box = true, .task_bar_entry = false}) {
    auto* frame = add<ui::Frame>("frmbirza", ui::Rect{kMargin, kMargin, kFrameW, kFrameH}, nullptr,
                                 words::say("birja", "Биржа"));
    add<ui::Label>(
        "Label1", ui::Rect{kMargin, kFrameTop, kHeaderW, kHeaderH}, frame,
        words::say("birja",
                   "Компания             | доход в сезон  |   состояние компании   |        купля       "
                   "|       продажа   |  %акций"));
    for (CompanyIndex c : kAllCompanies) {
        const int y = kRowsTop + static_cast<int>(c) * kRowPitch;
        const std::string stem(exchange_row(c).button_stem);
        auto* sell =
            add<ui::Button>("cmd" + stem + "m", ui::Rect{kMargin, y, kSellW, kButtonHeight}, frame, "-");
        auto* buy = add<ui::Button>("cmd" + stem + "p",
                                    ui::Rect{kMargin + kSellW + kSpacing / 2, y, kBuyW, kButtonHeight}, frame,
                                    std::string(info(c).shown));
        sell->set_accessible_name(words::say("birja", "Продать 1% %1").arg(info(c).shown));
        buy->set_accessible_name(words::say("birja", "Купить 1% %1").arg(info(c).shown));
        sell->on_click = [c] { sell_stake(game(), c, effects()); };
        buy->on_click = [c] { buy_stake(game(), c, effects()); };
        const std::string hint_name = words::say("exchange_rows", exchange_row(c).hint_name.data());
        hint_on(sell, words::say("birja", "Продать 1 процент акций компании %1").arg(hint_name));
        hint_on(buy, words::say("birja", "Купить 1 процент акций компании %1").arg(hint_name));
        for (std::size_t col = 0; col < kColumns.size(); ++col) {
            const ui::Rect place{kMargin + column_left(col), y + (kButtonHeight - kFieldHeight) / 2,
                                 kColumnRight[col] - column_left(col), kFieldHeight};
            auto* field = add<ui::TextField>("txt" + std::string(kColumns[col]) + std::string(info(c).key),
                                             place, frame, ui::fields::kFigure);
            field->set_accessible_name(std::string(info(c).shown) + ": " +
                                       std::string(words::say("birja", kColumnNames[col])));
            figures_[static_cast<std::size_t>(c)][col] = field;
        }
    }
    txthelp_ = add<ui::TextField>("txthelp", ui::Rect{kMargin, kHintTop, kSize.w - 2 * kMargin, kRowHeight},
                                  nullptr, ui::fields::kHintLine);
    txthelp_->set_accessible_name(words::say("birja", "Подсказка"));
}

void birja::load() {
    poroverkabirza(game(), effects());
    proverka(game(), effects());
}

void birja::hint_on(ui::Button* button, const std::string& text) {
    button->set_hint(text);
    button->on_mouse_move = [this, text] { txthelp_->set_text(text); };
}
