#include "screens/trade/birja.h"

#include <array>

#include "core/kapitor.h"
#include "screens/trade/exchange_deals.h"
#include "screens/trade/exchange_rows.h"
#include "season/market.h"

namespace {
constexpr int kRowH = 28;
// The five figures' names in their column order on the screen.
constexpr std::array<std::string_view, 5> kColumns{"dahod", "stoimost", "stoimostakcii", "prodazaakcii",
                                                   "pr"};
// What a screen reader says of each column, as the header names it.
constexpr std::array<std::string_view, 5> kColumnNames{"доход в сезон", "состояние компании", "купля",
                                                       "продажа", "%акций"};
// Each column starts just right of its bar in the header label, as the game's default font sets it.
constexpr std::array<int, 5> kColumnX{121, 225, 383, 481, 580};
constexpr std::array<int, 5> kColumnW{96, 150, 90, 91, 60};
}  // namespace

birja::birja() : Form(kName, "Биржа", {668, 392}, {.close_box = true, .task_bar_entry = false}) {
    auto* frame = add<ui::Frame>("frmbirza", ui::Rect{8, 8, 652, 342}, nullptr, "Биржа");
    add<ui::Label>(
        "Label1", ui::Rect{4, 20, 644, 18}, frame,
        "Компания             | доход в сезон  |   состояние компании   |        купля       |       "
        "продажа   |  %акций");
    for (CompanyIndex c : kAllCompanies) {
        const int y = 42 + static_cast<int>(c) * kRowH;
        const std::string stem(exchange_row(c).button_stem);
        auto* sell = add<ui::Button>("cmd" + stem + "m", ui::Rect{4, y, 22, 24}, frame, "-");
        auto* buy =
            add<ui::Button>("cmd" + stem + "p", ui::Rect{28, y, 92, 24}, frame, std::string(info(c).shown));
        sell->set_accessible_name("Продать 1% " + std::string(info(c).shown));
        buy->set_accessible_name("Купить 1% " + std::string(info(c).shown));
        sell->on_click = [c] { sell_stake(c); };
        buy->on_click = [c] { buy_stake(c); };
        hint_on(sell, "Продать 1 процент акций компании ", c);
        hint_on(buy, "Купить 1 процент акций компании ", c);
        for (std::size_t col = 0; col < kColumns.size(); ++col) {
            figures_[static_cast<std::size_t>(c)][col] = add<ui::TextField>(
                "txt" + std::string(kColumns[col]) + std::string(info(c).key),
                ui::Rect{kColumnX[col], y + 2, kColumnW[col], 20}, frame,
                ui::TextFieldStyle{.read_only = true, .border = false, .window_background = true});
            figures_[static_cast<std::size_t>(c)][col]->set_accessible_name(
                std::string(info(c).shown) + ": " + std::string(kColumnNames[col]));
        }
    }
    txthelp_ = add<ui::TextField>("txthelp", ui::Rect{8, 358, 652, 24}, nullptr,
                                  ui::TextFieldStyle{.read_only = true, .window_background = true});
    txthelp_->set_accessible_name("Подсказка");
}

void birja::load() {
    poroverkabirza();
    proverka();
}

void birja::hint_on(ui::Button* button, std::string_view what, CompanyIndex c) {
    const std::string text = std::string(what) + std::string(exchange_row(c).hint_name);
    button->set_hint(text);
    button->on_mouse_move = [this, text] { txthelp_->set_text(text); };
}
