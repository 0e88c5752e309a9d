/*
 * Asks for the difficulty and stores it in the game state as 1, 2 or 3 when the player presses the
 * button.
 */
#include "core/sloznostigri.h"

#include "core/module1.h"

sloznostigri::sloznostigri() : Form(kName, "Сложность игры", {330, 110}, {.close_box = false}) {
    Option1 = add<ui::OptionButton>("Option1", ui::Rect{16, 16, 96, 24}, nullptr, "Легко");
    Option2 = add<ui::OptionButton>("Option2", ui::Rect{118, 16, 96, 24}, nullptr, "Средне");
    Option3 = add<ui::OptionButton>("Option3", ui::Rect{220, 16, 96, 24}, nullptr, "Трудно");
    // One option is selected from the start, so confirming at once gives 1.
    Option1->select();
    auto* cmdgo = add<ui::Button>("cmdgo", ui::Rect{16, 60, 298, 34}, nullptr, "Играть");
    cmdgo->on_click = [this] {
        game().sloznost = Option3->selected() ? 3 : Option2->selected() ? 2 : 1;
        discard();
    };
    set_default_button(cmdgo);
}
