// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kapitor.h"

#include <string>

#include "base/say.h"
#include "screens/info/chart_data.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

// The button at the band's top right, its caption beside it and the fortune chart across the band under
// them; the chart and the button open the charts screen.
void Kapitor::build_chart_band() {
    using namespace ui::metrics;
    constexpr int kButtonW = 100;
    constexpr std::size_t kSeasonsShown = 12;
    const ui::Rect band = kChartBand;
    add<ui::Label>(
        "lblsostoianie",
        ui::Rect{band.x, band.y + kLabelDrop, band.w - kButtonW - kSpacing, kButtonHeight - kLabelDrop},
        nullptr, words::say("kapitor_band", "Состояние за последние %n сезонов", nullptr, kSeasonsShown));
    const int chart_top = band.y + kButtonHeight + kSpacing;
    chsostoianie =
        add<ui::Chart>("chsostoianie", ui::Rect{band.x, chart_top, band.w, band.y + band.h - chart_top},
                       nullptr, ui::ChartStyle{.legend = false, .axes = false});
    chsostoianie->set_source([] { return fortune_chart(history(), kSeasonsShown); });
    chsostoianie->set_accessible_name(words::say("kapitor_band", "Состояние за последние сезоны"));
    chsostoianie->on_click = open_grafiki;
    cmdgrafiki =
        add<ui::Button>("cmdgrafiki", ui::Rect{band.x + band.w - kButtonW, band.y, kButtonW, kButtonHeight},
                        nullptr, words::say("kapitor_band", "Графики"));
    cmdgrafiki->on_click = open_grafiki;
    // The small chart and the charts screen follow the game season by season.
    history().on_change = [] {
        if (auto* main = static_cast<Kapitor*>(ui::Program::current().find(kName)))
            main->chsostoianie->refresh();
        follow_history();
    };
}
