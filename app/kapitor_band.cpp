#include "app/kapitor.h"
#include "screens/info/chart_data.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

// The fortune chart fills the band but for the button at its top right; both open the charts screen.
void Kapitor::build_chart_band() {
    using namespace ui::metrics;
    constexpr int kButtonW = 100;
    constexpr std::size_t kSeasonsShown = 12;
    const ui::Rect band = kChartBand;
    chsostoianie =
        add<ui::Chart>("chsostoianie", ui::Rect{band.x, band.y, band.w - kButtonW - kSpacing, band.h},
                       nullptr, ui::ChartStyle{.legend = false, .axes = false});
    chsostoianie->set_source([] { return fortune_chart(history(), kSeasonsShown); });
    chsostoianie->set_accessible_name("Состояние за последние сезоны");
    chsostoianie->on_click = open_grafiki;
    cmdgrafiki =
        add<ui::Button>("cmdgrafiki", ui::Rect{band.x + band.w - kButtonW, band.y, kButtonW, kButtonHeight},
                        nullptr, "Графики");
    cmdgrafiki->on_click = open_grafiki;
    // The small chart and the charts screen follow the game season by season.
    history().on_change = [] {
        if (auto* main = static_cast<Kapitor*>(ui::Program::current().find(kName)))
            main->chsostoianie->refresh();
        follow_history();
    };
}
