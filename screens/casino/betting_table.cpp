// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>

#include "base/say.h"
#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

// Lays out the roulette side of the casino form and handles its bets and spins. The button
// callbacks reach place_bet() and spin(), which hand visit_ to the free functions of the same
// names, then redraw the pictures and refresh the figures through proverka(). A cell's button
// disappears once its bet is taken and comes back after a spin.
constexpr std::array<const char*, 7> kRules{
    SAY_LATER("betting_table", "Одна ставка - 10 фишек"), SAY_LATER("betting_table", "6 ставок - 80 фишек"),
    SAY_LATER("betting_table", "5 ставок - 75 фишек"),    SAY_LATER("betting_table", "4 ставки - 70 фишек"),
    SAY_LATER("betting_table", "3 ставки - 70 фишек"),    SAY_LATER("betting_table", "2 ставки - 80 фишек"),
    SAY_LATER("betting_table", "1 ставка - 110 фишек"),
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
        // Cells count from 1, hence the subtraction. Cell 7 gives column 6 % 4 = 2 and row 6 / 4 =
        // 1, so its button stands at x = 322 + 72 + 9 = 403 and y = 10 + 32 + 7 = 49.
        const int column = static_cast<int>(cell - 1) % kColumns;
        const int row = static_cast<int>(cell - 1) / kColumns;
        const ui::Rect place{kGridX + column * kCellW + (kCellW - kPlus) / 2,
                             kGridY + row * kCellH + (kCellH - kPlus) / 2, kPlus, kPlus};
        cell_buttons[cell] = add<ui::Button>("cmds" + std::to_string(cell), place, nullptr, "+");
        cell_buttons[cell]->on_click = [this, cell] { place_bet(cell); };
        cell_buttons[cell]->set_accessible_name(words::say("betting_table", "Ставка на %1").arg(cell));
    }
    wheel = add<ui::Picture>("picruletka", kWheel, nullptr, "casino_wheel");
    // Centres the knob on the wheel: 474 + 43 = 517 across and 6 + 43 = 49 down.
    const ui::Rect hub{kWheel.x + (kWheel.w - kPlus) / 2, kWheel.y + (kWheel.h - kPlus) / 2, kPlus, kPlus};
    auto* knob = add<ui::Button>("cmdgo", hub, nullptr, "");
    knob->set_drawing("casino_spin_knob");
    knob->on_click = [this] { spin(); };
    knob->set_accessible_name(words::say("betting_table", "Крутить рулетку"));
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        // The rules are translated here, as the labels are made. They start at 112, just under the
        // grid, which ends at 10 + 96 = 106.
        add<ui::Label>(ui::array_element("lblpravilo", static_cast<int>(i)),
                       ui::Rect{kGridX, 112 + 16 * static_cast<int>(i), 168, 16}, nullptr,
                       words::say("betting_table", kRules[i]));
    }
}

void kazino::place_bet(std::size_t cell) {
    // The :: is needed because the member of the same name hides the free function. An empty
    // notice means the bet was taken.
    const CasinoNotice refused = ::place_bet(visit_, cell);
    if (!refused) {
        cell_buttons[cell]->set_visible(false);
        // Setting marks replaces the old ones, so the last stop is read back from the grid and
        // passed on; otherwise a new bet would wipe it.
        show_table(grid->marks().picked);
    }
    proverka();
    tell(refused);
}

void kazino::spin() {
    // Noted before the free spin() is handed the visit, so the test below rests on the bets as
    // they stood when the button was pressed.
    const bool spun = visit_.stavki > 0;
    // The notice comes before the buttons return and the pictures change.
    tell(::spin(visit_, random_source()));
    if (spun) {
        for (std::size_t cell = 1; cell <= kCells; ++cell) cell_buttons[cell]->set_visible(true);
        show_table(visit_.vipalo);
    }
    proverka();
}

// The pictures show the bets as chips on their cells and, from a spin to the next, where the wheel stopped.
void kazino::show_table(std::optional<int> stopped) {
    ui::PictureMarks marks{{}, stopped};
    // A value of -1 in stavka is what counts as a bet on that cell. Slot 0 is no cell and is
    // skipped.
    for (std::size_t cell = 1; cell <= kCells; ++cell)
        if (visit_.stavka[cell] == -1) marks.marked.push_back(static_cast<int>(cell));
    // The grid takes the chips and the stop; the wheel below gets the stop alone.
    grid->set_marks(std::move(marks));
    wheel->set_marks({{}, stopped});
}
