// Opening the charts screen on a very long game against opening the exchange screen, both in the real Qt
// widgets on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "game/history.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "screens/trade/birja.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/qt_backend.h"

namespace {

constexpr int kSoakSeasons = 10000;

// A game of ten thousand seasons: the cash swings round zero and the companies drift.
void long_history() {
    GameState s;
    history().begin(s);
    for (int i = 1; i <= kSoakSeasons; ++i) {
        s.nalichnie = (i * 7919) % 200000 - 50000;
        s.sostoianie = s.nalichnie + i;
        for (Company& company : s.companies) company.stoimost = 1000000 + (i * 104729) % 900000;
        history().record(s);
    }
}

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

template <class Screen>
void open_and_close(benchmark::State& state) {
    Onlooker onlooker;
    ui::qt::QtBackend backend(&onlooker);
    reset_module1();
    ui::Program::begin(backend);
    long_history();
    for (auto _ : state) {
        ui::screen<Screen>().show();
        QCoreApplication::processEvents();
        ui::screen<Screen>().discard();
        QCoreApplication::processEvents();
    }
    ui::Program::begin(backend);
}

void BM_OpenCharts(benchmark::State& state) {
    open_and_close<grafiki>(state);
}

void BM_OpenExchange(benchmark::State& state) {
    open_and_close<birja>(state);
}

}  // namespace

BENCHMARK(BM_OpenCharts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenExchange)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
