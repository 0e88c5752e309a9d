#pragma once

#include <array>
#include <optional>

#include "game/casino/chips.h"
#include "game/numeric.h"
#include "ui/form.h"

// "Казино": the visit's own cash and chips, the chip offers, the betting table and the lohotron. The only
// way out changes every chip back into money.
class kazino final : public ui::Form {
  public:
    static constexpr const char* kName = "kazino";
    static constexpr std::size_t kCells = 12;
    static constexpr std::size_t kReels = 3;

    kazino();
    void load() override;

    // The casino's own refresh of its fields, and of the main screen's cash field with `nal`.
    void proverka();
    // Break larger units into 10-chip units for the table, into 5-chip units for the lohotron.
    void tusovka();
    void tusovkaloh();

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

    i32 nal = 0;
    ChipHoldings chips;
    i32 fishki = 0;
    i16 stavki = 0;
    std::array<i16, kCells + 1> stavka{};  // slot 0 is on the wheel but carries no cell
    i16 vipalo = 0;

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
