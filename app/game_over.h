// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ending.h"
#include "ui/form.h"

// The game-over screen: end the program or start again with the same name, age and difficulty, or read
// the summary of the game first.
class gameover final : public ui::Form {
  public:
    static constexpr const char* kName = "gameover";
    gameover();

  protected:
    // The last screen of a game, lost, is left as "Выход из игры" leaves it.
    void on_window_lost() override;
};

// Sums up the game that ended as `how` says and enters it in the hall of fame, then opens the game-over
// screen modally. Whatever operation called it stops after it returns: the program
// has ended, or a new game has begun.
void show_game_over(Ending how);
