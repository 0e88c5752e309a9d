// make bench: the benchmarks' table, then each ratio against its floor and its target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/startup_compare.h"
#include "ui/qt/game_font.h"

namespace {

// Keeps the median time per iteration of every benchmark for the ratios; colours only a terminal.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            seconds[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};

// Enough interleaved starts for a steady median on a shared machine, few enough for a quick bench.
constexpr int kStarts = 21;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The in-process windows are real widgets, drawn offscreen as in the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::qt::use_game_font();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A ratio whose benchmarks a filter left out is not printed.
    auto print_ratio = [&](const char* name, const char* game, const char* floor, const char* target) {
        if (!reporter.seconds.count(game) || !reporter.seconds.count(floor)) return;
        std::printf("%s: %.2f (target %s)\n", name, reporter.seconds[game] / reporter.seconds[floor], target);
    };
    const StartupFigures start = compare_startups(kStarts);
    std::printf("start-up to the first window painted, median of %d: game %.1f ms, floor %.1f ms\n", kStarts,
                start.game_seconds * 1e3, start.floor_seconds * 1e3);
    std::printf("peak memory, median of %d: game %ld KiB at its main screen, floor %ld KiB\n", kStarts,
                start.game_peak_kib, start.floor_peak_kib);
    print_ratio("season-turn-vs-floor", "BM_SeasonTurn", "BM_SeasonFloor", "3");
    print_ratio("season-window-vs-floor", "BM_SeasonWindow", "BM_SeasonWindowFloor", "1.5");
    std::printf("startup-vs-bare-qt: %.2f (target 1.15)\n", start.game_seconds / start.floor_seconds);
    std::printf("memory-vs-bare-qt: %.2f (target 1.15)\n",
                static_cast<double>(start.game_peak_kib) / static_cast<double>(start.floor_peak_kib));
    if (reporter.seconds.count("BM_OpenCharts") && reporter.seconds.count("BM_OpenExchange")) {
        std::printf("charts-10000-seasons-vs-exchange: %.2f (%.1f ms, target under 200 ms)\n",
                    reporter.seconds["BM_OpenCharts"] / reporter.seconds["BM_OpenExchange"],
                    reporter.seconds["BM_OpenCharts"] * 1e3);
    }
    benchmark::Shutdown();
    return 0;
}
