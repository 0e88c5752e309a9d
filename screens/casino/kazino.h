// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "game/casino/visit.h"
#include "ui/form.h"

// "Казино": the visit's own cash and chips, the chip offers, the betting table and the lohotron. The only
// way out changes every chip back into money.
class kazino final : public ui::Form {
  public:
    static constexpr const char* kName = "kazino";
    static constexpr std::size_t kCells = CasinoVisit::kCells;
    static constexpr std::size_t kReels = CasinoVisit::kReels;

    kazino();
    // The visit begins with the cash the player comes in with, less the entrance, before the casino is shown.
    void begin(i32 cash, i32 entrance);

    // The casino's own refresh of its fields, and of the main screen's cash field with the visit's cash.
    void proverka();
    // What the visit leaves with, all chips changed back into money.
    std::int64_t money_out() const { return ::cash_out(visit_); }
    const CasinoVisit& visit() const { return visit_; }

  private:
    void expose_variables();
    void build_chip_counter();
    void build_betting_table();
    void build_lohotron();

    void buy(ChipUnit unit);
    void cash_out();
    void place_bet(std::size_t cell);
    void spin();
    void play_lohotron();
    void show_table(std::optional<int> stopped);

    void tell(CasinoNotice notice);

    CasinoVisit visit_;

    ui::Label* lbldeneg;
    ui::TextField* txtnal;
    ui::TextField* txtcall;
    ItemArray<ChipUnit, ui::TextField*, kChipUnits> unit_fields;
    ItemArray<ChipUnit, ui::TextField*, kChipUnits> chip_fields;
    ui::Picture* grid;
    ui::Picture* wheel;
    std::array<ui::Button*, kCells + 1> cell_buttons{};  // cmds1..cmds12 at their cell numbers
    // reels[k][face]: picul, picnorm, picbad of reel k+1.
    std::array<std::array<ui::Picture*, 3>, kReels> reels{};
};
