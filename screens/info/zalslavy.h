// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/fame/hall_of_fame.h"
#include "ui/form.h"

// The hall of fame: the best games of one difficulty at a time, the game that just entered marked.
class zalslavy final : public ui::Form {
  public:
    static constexpr const char* kName = "zalslavy";
    zalslavy();
    void load() override;

  private:
    void show_table(i16 sloznost);

    HallOfFame hall_;
    std::array<ui::OptionButton*, 3> options_{};
    struct Row {
        ui::TextField* metka;
        ui::TextField* mesto;
        ui::TextField* imia;
        ui::TextField* sezoni;
        ui::TextField* konec;
        ui::TextField* sostoianie;
        ui::TextField* polozenie;
        ui::TextField* data;
    };
    std::array<Row, kFamePlaces> rows_{};
    ui::Label* lblnovaia;
};
