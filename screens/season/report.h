// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/numeric.h"
#include "game/season/season_report.h"
#include "screens/season/report_money.h"
#include "ui/form.h"

// The season report "Итоги сезона:": a heading that names the season, its lines one under the other, the
// season's money below them, and "OK" below that at the right. Seven lines
// are laid out; a season that brings more grows the report to hold them, up to the nine a season can
// bring.
class et final : public ui::Form {
  public:
    static constexpr const char* kName = "et";
    static constexpr int kLaidOutLines = 7;
    static constexpr int kMostLines = SeasonReport::kMostLines;

    et();

    // The heading names the season the report sums up.
    void set_season(const std::string& season, i16 year);

    // Writes line `index` of the report; a line beyond those a season can bring has no place.
    void write_line(int index, std::string text);

    // The season's money below the news, a row for two of its lines.
    void show_money(const std::vector<MoneyLine>& lines);

  private:
    void add_money();
    void hold_lines(int count);
    void place_below_lines();

    std::array<ui::TextField*, kMostLines> lines_{};
    ui::Label* heading_ = nullptr;
    ui::Button* cmdok_ = nullptr;
    int held_ = kLaidOutLines;
    ui::Frame* money_ = nullptr;
    std::array<std::pair<ui::Label*, ui::TextField*>, kMostMoneyLines> money_lines_{};
    int money_rows_ = 1;
};

// Shows the season's report, built anew, until the player closes it. Whether the program still runs then.
bool show_season_report(SeasonReport report);
