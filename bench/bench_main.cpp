// SPDX-License-Identifier: GPL-3.0-or-later
// make bench: the benchmarks' table, then each figure against its target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "bench/startup_compare.h"
#include "bench/x_server.h"
#include "ui/qt/game_font.h"

namespace {

// Keeps the median time per iteration of every benchmark, by its name and argument ("BM_SeasonWindow/400").
class FigureReporter final : public benchmark::ConsoleReporter {
  public:
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& args = run.run_name.args;
            seconds[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};

// The benchmarks of the screens' openings, one a screen: `BM_Open/SCREEN`.
constexpr const char* kOpenPrefix = "BM_Open/";

// Enough interleaved starts for a steady median on a shared machine, few enough for a quick bench.
constexpr int kStarts = 21;

// A frame at 60 Hz: what happens within it is felt as at once.
constexpr double kFrameMs = 16.7;

// `NAME: VALUE (target T)`, green when the target is met and red when not, on a terminal only.
void print_figure(const std::string& name, double value, double target) {
    const bool met = value <= target;
    const bool colour = isatty(STDOUT_FILENO);
    std::printf("%s%s: %.2f (target %g)%s\n", colour ? (met ? "\033[32m" : "\033[31m") : "", name.c_str(),
                value, target, colour ? "\033[0m" : "");
}

// The game autosaves every season and syncs its files: the bench keeps its player folders on the machine's
// disk, in the build tree, as a player's are on his. A fresh folder each run, removed at the end.
std::string player_folders_on_disk() {
    const std::string home = own_directory() + "/bench-home";
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    return home;
}

// The game's side and the floor's side of a ratio alternate, so that a burst of load meets both.
std::vector<char*> interleaved(int argc, char** argv) {
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, flag);
    return args;
}

// The in-process windows are real windows on the private X server, framed by its window manager; without
// one they are drawn offscreen, and the figures say so.
void show_windows_on(const XServer& x_server) {
    if (x_server.display().empty()) {
        std::printf("no X server: the windows are drawn offscreen\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x_server.display().c_str());
}

class Figures {
  public:
    explicit Figures(const FigureReporter& reporter) : seconds_(reporter.seconds) {}

    bool has(const std::string& name) const { return seconds_.count(name) > 0; }
    double ms(const std::string& name) const { return seconds_.at(name) * 1e3; }
    // A figure whose benchmarks a filter left out is not printed.
    void ratio(const char* figure, const std::string& game, const std::string& floor, double target) const {
        if (has(game) && has(floor)) print_figure(figure, seconds_.at(game) / seconds_.at(floor), target);
    }
    void milliseconds(const std::string& figure, const std::string& benchmark, double target) const {
        if (has(benchmark)) print_figure(figure, ms(benchmark), target);
    }
    void extra(const char* figure, const std::string& with, const std::string& without, double target) const {
        if (has(with) && has(without)) print_figure(figure, ms(with) - ms(without), target);
    }
    const std::map<std::string, double>& all() const { return seconds_; }

  private:
    const std::map<std::string, double>& seconds_;
};

void print_figures(const Figures& figures, const StartupFigures& start) {
    figures.ratio("season-turn-vs-fair-floor", "BM_SeasonTurn", "BM_SeasonFairFloor", 2.5);
    figures.ratio("season-window-vs-fair-floor", "BM_SeasonWindow/400", "BM_SeasonWindowFloor", 1.15);
    if (start.floor_seconds > 0) {
        print_figure("startup-x-vs-fair-floor", start.game_seconds / start.floor_seconds, 1.10);
        print_figure("memory-x-vs-fair-floor",
                     static_cast<double>(start.game_peak_kib) / static_cast<double>(start.floor_peak_kib),
                     1.05);
    }
    figures.ratio("season-window-10000-vs-10-seasons", "BM_SeasonWindow/10000", "BM_SeasonWindow/10", 1.1);
    figures.milliseconds("autosave-10000-seasons-ms", "BM_Autosave/10000", 1);
    figures.milliseconds("save-10000-seasons-ms", "BM_SaveGame/10000", kFrameMs);
    figures.milliseconds("open-grafiki-cold-10000-ms", "BM_Open/grafiki", kFrameMs);
    figures.milliseconds("page-birja-cold-400-ms", "BM_PageBirjaCold/400", kFrameMs);
    figures.extra("season-with-charts-open-10000-ms", "BM_SeasonWindowChartsOpen/10000",
                  "BM_SeasonWindow/10000", 2);
    for (const auto& [name, seconds] : figures.all()) {
        if (name.rfind(kOpenPrefix, 0) != 0) continue;
        figures.milliseconds("open-" + name.substr(std::string(kOpenPrefix).size()) + "-ms", name, kFrameMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string home = player_folders_on_disk();
    std::vector<char*> args = interleaved(argc, argv);
    int arg_count = static_cast<int>(args.size());
    benchmark::Initialize(&arg_count, args.data());
    const XServer x_server;
    show_windows_on(x_server);
    QApplication app(arg_count, args.data());
    ui::qt::use_game_font();
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    StartupFigures start;
    if (!x_server.display().empty()) {
        start = compare_startups(kStarts, x_server.display());
        std::printf(
            "under X %s, to the main screen, median of %d: game %.1f ms and %ld KiB, fair floor %.1f ms and "
            "%ld KiB\n",
            x_server.display().c_str(), kStarts, start.game_seconds * 1e3, start.game_peak_kib,
            start.floor_seconds * 1e3, start.floor_peak_kib);
    }
    print_figures(Figures(reporter), start);
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
