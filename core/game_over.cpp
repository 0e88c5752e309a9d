/*
 * Shows the closing window with its credits and offers a fresh game or the end of the program.
 */
#include "core/game_over.h"

#include "core/kapitor.h"
#include "core/module1.h"
#include "core/startup.h"
#include "screens/info/credits.h"
#include "ui/program.h"

gameover::gameover() : Form(kName, "О программе", {440, 290}, {.close_box = false}) {
    add<ui::Label>("lblVersion", ui::Rect{8, 8, 260, 16}, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", ui::Rect{8, 30, 424, 150}, nullptr, credits::kDescription);
    add<ui::Label>("lblDisclaimer", ui::Rect{8, 186, 424, 48}, nullptr, credits::kDisclaimer);
    auto* cmdnew = add<ui::Button>("cmdnew", ui::Rect{8, 240, 208, 36}, nullptr, "Начать сначала");
    auto* cmdexit = add<ui::Button>("cmdexit", ui::Rect{224, 240, 208, 36}, nullptr, "Выход из игры");
    cmdnew->on_click = [this] {
        // The flag is set and this dialog discarded before restart() takes over, so it already
        // finds zanovo at -1.
        game().run.zanovo = -1;
        discard();
        restart();
    };
    cmdexit->on_click = [] { ui::Program::current().end(); };
}

void show_game_over() {
    // A null from find only skips the hiding, so the window opens even without a main screen.
    if (ui::Form* main = ui::Program::current().find(Kapitor::kName)) main->hide();
    ui::screen<gameover>().show_modal();
}
