#pragma once

#include <array>
#include <string>

#include "game/numeric.h"
#include "game/season/season_report.h"
#include "ui/form.h"

// The season report "Итоги сезона:": a heading that names the season, its lines one under the other, and
// "OK" below them at the right. Seven lines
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

  private:
    void hold_lines(int count);

    std::array<ui::TextField*, kMostLines> lines_{};
    ui::Label* heading_ = nullptr;
    ui::Button* cmdok_ = nullptr;
    int held_ = kLaidOutLines;
};

// Shows the season's report, built anew, until the player closes it. Whether the program still runs then.
bool show_season_report(SeasonReport report);
