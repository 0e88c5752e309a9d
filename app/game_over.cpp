// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_over.h"

#include "app/kapitor.h"
#include "app/startup.h"
#include "base/say.h"
#include "game/credits.h"
#include "game/proverka.h"
#include "screens/info/credits_layout.h"
#include "screens/info/fame_keeper.h"
#include "screens/info/itogiigri.h"
#include "screens/module1.h"
#include "ui/program.h"

// Builds the screen that ends a game and leads the player to it. show_game_over first works
// through the ended game's figures and records it, then hides the main screen and shows gameover
// modally. From there the player can read the summary, begin again or end the program, and the
// handlers set here carry out the choice.
gameover::gameover()
    : Form(kName, words::say("game_over", "О программе"), credits_layout::kSize, {.close_box = false}) {
    add<ui::Label>("lblVersion", credits_layout::kVersion, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", credits_layout::kDescription, nullptr,
                   words::say("credits", credits::kDescription));
    add<ui::Label>("lblDisclaimer", credits_layout::kDisclaimer, nullptr,
                   words::say("credits", credits::kDisclaimer));
    constexpr int kButtonW = 150;
    auto* cmdnew = add<ui::Button>("cmdnew", credits_layout::button(1, 3, kButtonW), nullptr,
                                   words::say("game_over", "Начать сначала"));
    auto* cmdexit = add<ui::Button>("cmdexit", credits_layout::button(2, 3, kButtonW), nullptr,
                                    words::say("game_over", "Выход из игры"));
    auto* cmditogi = add<ui::Button>("cmditogi", credits_layout::button(0, 3, kButtonW), nullptr,
                                     words::say("game_over", "Итоги игры"));
    cmditogi->on_click = [] { ui::screen<itogiigri>().show_modal(); };
    // zanovo is set in the run that has ended, and this screen is discarded, before restart()
    // begins the next game.
    cmdnew->on_click = [this] {
        game().run.zanovo = -1;
        discard();
        restart();
    };
    cmdexit->on_click = [] { ui::Program::current().end(); };
}

void gameover::on_window_lost() {
    ui::Program::current().end();
}

void show_game_over(Ending how) {
    // The summary and the hall take the fortune the player holds, not the one the panel last showed: a
    // casino visit refreshes no fortune.
    proverka(game());
    remember_ended_game(how);
    // The main screen is looked up by name and may not exist, in which case there is nothing to
    // hide.
    if (ui::Form* main = ui::Program::current().find(Kapitor::kName)) main->hide();
    ui::screen<gameover>().show_modal();
}
