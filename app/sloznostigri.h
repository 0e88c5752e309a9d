// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The difficulty screen, shown modally once per run of the program before the first game.
class sloznostigri final : public ui::Form {
  public:
    static constexpr const char* kName = "sloznostigri";
    sloznostigri();

  protected:
    // A lost window is a cancelled question: the difficulty the screen opens with.
    void on_window_lost() override;

  private:
    ui::OptionButton* Option1;
    ui::OptionButton* Option2;
    ui::OptionButton* Option3;
};
