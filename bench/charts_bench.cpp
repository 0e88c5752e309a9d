// Opening the charts screen on a very long game, and a season's end with the charts screen open, both in the
// real Qt widgets on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/long_history.h"
#include "game/history.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/qt_backend.h"

namespace {

constexpr int kSoakSeasons = 10000;
constexpr int kPlayedSeasons = 400;

// Takes every box at once, as a player who only looks.
class Onlooker final : public ui::Automation {
  public:
    void run_modal(ui::Form& form) override { form.hide(); }
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
};

void BM_OpenCharts(benchmark::State& state) {
    Onlooker onlooker;
    ui::qt::QtBackend backend(&onlooker);
    reset_module1();
    ui::Program::begin(backend);
    long_history(kSoakSeasons);
    for (auto _ : state) {
        ui::screen<grafiki>().show();
        QCoreApplication::processEvents();
        ui::screen<grafiki>().discard();
        QCoreApplication::processEvents();
    }
    ui::Program::begin(backend);
}

// What the charts screen adds to a season's end at 400 seasons: the new season recorded, the screen following
// it and Qt drawing what changed. The history grows by one each round, as in play.
void BM_SeasonWithChartsOpen(benchmark::State& state) {
    Onlooker onlooker;
    ui::qt::QtBackend backend(&onlooker);
    reset_module1();
    ui::Program::begin(backend);
    long_history(kPlayedSeasons);
    ui::screen<grafiki>().show();
    QCoreApplication::processEvents();
    int next = kPlayedSeasons + 1;
    for (auto _ : state) {
        history().record(drifting_season(next++));
        follow_history();
        QCoreApplication::processEvents();
    }
    ui::Program::begin(backend);
}

}  // namespace

BENCHMARK(BM_SeasonWithChartsOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenCharts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
