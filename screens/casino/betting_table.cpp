#include <algorithm>
#include <array>
#include <string>

#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

struct BetPrize {
    const char* message;
    int tens;   // 10-chip units won
    int fives;  // 5-chip units won
};

// The prize by the number of bets placed, whichever cell won; the stakes are not returned.
constexpr std::array<BetPrize, 6> kBetPrizes{{
    {"Поздравляю, такой выигрыш бывает только раз в жизни", 11, 0},
    {"Поздравляю, так у нас играют редко", 8, 0},
    {"Поздравляю, вы выиграли много денег", 7, 0},
    {"Вы выиграли, удача благосклонна к вам", 7, 0},
    {"Поздравляю, вы выиграли", 7, 1},
    {"Поздравляю, выигрыш", 8, 0},
}};

constexpr std::array<const char*, 7> kRules{
    "Одна ставка - 10 фишек", "6 ставок - 80 фишек", "5 ставок - 75 фишек",  "4 ставки - 70 фишек",
    "3 ставки - 70 фишек",    "2 ставки - 80 фишек", "1 ставка - 110 фишек",
};

constexpr int kGridX = 322;
constexpr int kGridY = 10;
constexpr int kCellW = 36;
constexpr int kCellH = 32;
constexpr int kColumns = 4;
constexpr int kPlus = 17;  // 255 twips

constexpr ui::Rect kWheel{474, 6, 104, 104};

}  // namespace

// The 4 × 3 grid, numbered row by row, with a "+" in every cell; the wheel to its right with the spin
// button on its hub; the rules below the grid.
void kazino::build_betting_table() {
    grid = add<ui::Picture>("picsetka", ui::Rect{kGridX, kGridY, kCellW * kColumns, kCellH * 3}, nullptr,
                            "casino_grid");
    for (std::size_t cell = 1; cell <= kCells; ++cell) {
        const int column = static_cast<int>(cell - 1) % kColumns;
        const int row = static_cast<int>(cell - 1) / kColumns;
        const ui::Rect place{kGridX + column * kCellW + (kCellW - kPlus) / 2,
                             kGridY + row * kCellH + (kCellH - kPlus) / 2, kPlus, kPlus};
        cell_buttons[cell] = add<ui::Button>("cmds" + std::to_string(cell), place, nullptr, "+");
        cell_buttons[cell]->on_click = [this, cell] { place_bet(cell); };
        cell_buttons[cell]->set_accessible_name("Ставка на " + std::to_string(cell));
    }
    wheel = add<ui::Picture>("picruletka", kWheel, nullptr, "casino_wheel");
    const ui::Rect hub{kWheel.x + (kWheel.w - kPlus) / 2, kWheel.y + (kWheel.h - kPlus) / 2, kPlus, kPlus};
    auto* knob = add<ui::Button>("cmdgo", hub, nullptr, "");
    knob->set_drawing("casino_spin_knob");
    knob->on_click = [this] { spin(); };
    knob->set_accessible_name("Крутить рулетку");
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        add<ui::Label>(ui::array_element("lblpravilo", static_cast<int>(i)),
                       ui::Rect{kGridX, 112 + 16 * static_cast<int>(i), 168, 16}, nullptr, kRules[i]);
    }
}

void kazino::tusovka() {
    break_into_tens(chips);
    proverka();
}

void kazino::place_bet(std::size_t cell) {
    if (chips.call[ChipUnit::ten] == 0) tusovka();
    if (stavki > 5) {
        ui::message_box("Ставки больше не принимаются", "Набор закончен");
        return;
    }
    if (chips.call[ChipUnit::ten] <= 0) {
        ui::message_box("Нужно хотя бы 10 фишек", "Нет");
        return;
    }
    chips.add_units(ChipUnit::ten, -1);
    cell_buttons[cell]->set_visible(false);
    stavka[cell] = -1;
    ++stavki;
    show_table(grid->marks().picked);
    proverka();
}

void kazino::spin() {
    if (stavki <= 0) {
        ui::message_box("Сделайте свои ставки", "Ставки");
        proverka();
        return;
    }
    vipalo = saturate_round<i16>(module1().random.next() * kCells);
    if (stavka[static_cast<std::size_t>(vipalo)] == -1) {
        // A game holds six bets at most; the table's last row is the top.
        const BetPrize& prize =
            kBetPrizes[static_cast<std::size_t>(std::min<int>(stavki, kBetPrizes.size()) - 1)];
        ui::message_box(prize.message, "Выигрыш");
        chips.add_units(ChipUnit::ten, prize.tens);
        chips.add_units(ChipUnit::five, prize.fives);
    } else {
        ui::message_box("К сожалению вы проиграли", "Проигрыш");
    }
    stavki = 0;
    for (std::size_t cell = 1; cell <= kCells; ++cell) {
        stavka[cell] = 0;
        cell_buttons[cell]->set_visible(true);
    }
    show_table(vipalo);
    proverka();
}

// The pictures show the bets as chips on their cells and, from a spin to the next, where the wheel stopped.
void kazino::show_table(std::optional<int> stopped) {
    ui::PictureMarks marks{{}, stopped};
    for (std::size_t cell = 1; cell <= kCells; ++cell)
        if (stavka[cell] == -1) marks.marked.push_back(static_cast<int>(cell));
    grid->set_marks(std::move(marks));
    wheel->set_marks({{}, stopped});
}
