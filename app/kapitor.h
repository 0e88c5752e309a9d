// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart.h"
#include "ui/form.h"

// The main screen: the info panel, the buttons that lead everywhere, and the hint line.
class Kapitor final : public ui::Form {
  public:
    static constexpr const char* kName = "Kapitor";
    // The bottom right below the season's buttons, kept clear of every other control for the fortune chart
    // and the button that opens the charts.
    static constexpr ui::Rect kChartBand{285, 304, 365, 147};
    // The main screen and its widest and tallest companions (buy/sell, the charts) side by side: a desktop
    // with less room keeps the companions inside the main window.
    static ui::Size side_by_side();
    Kapitor();
    void load() override;
    // The side buttons that are shown stand one under the other below the info panel, without gaps.
    void stack_side_buttons();

    ui::TextField* txtname;
    ui::TextField* txtbirzday;
    ui::TextField* txtsloznost;
    ui::TextField* txtnalichnie;
    ui::TextField* txtnedvizimost;
    ui::TextField* txtbank;
    ui::TextField* txtprocenti;
    ui::TextField* txtkredit;
    ui::TextField* txtdohod;
    ui::TextField* txtrashod;
    ui::TextField* txtrabocii;
    ui::TextField* txtall;
    ui::TextField* txtvremia;
    ui::TextField* txthelp;

    ui::Button* cmdup;
    ui::Button* cmdzdorovie;
    ui::Button* cmdhospital;
    ui::Chart* chsostoianie;
    ui::Button* cmdgrafiki;

  protected:
    // Closing the main window some other way is leaving the game as "Выход" does.
    void on_close_without_box() override;

  private:
    void build_info_panel();
    void build_buttons();
    void build_chart_band();
    void wire_hints();
    void add_keys();
};
