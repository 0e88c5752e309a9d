// make bench: the benchmarks' table, then each ratio against its floor and its target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "bench/startup_compare.h"
#include "bench/x_server.h"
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

// The benchmarks of the screens' openings, one a screen: `BM_Open/SCREEN`.
constexpr const char* kOpenPrefix = "BM_Open/";

// Enough interleaved starts for a steady median on a shared machine, few enough for a quick bench.
constexpr int kStarts = 21;

// `NAME: VALUE (target T)`, green when the target is met and red when not, on a terminal only.
void print_figure(const char* name, double value, double target, const char* format = "%.2f") {
    const bool met = value <= target;
    const bool colour = isatty(STDOUT_FILENO);
    std::printf("%s%s: ", colour ? (met ? "\033[32m" : "\033[31m") : "", name);
    std::printf(format, value);
    std::printf(" (target %g)%s\n", target, colour ? "\033[0m" : "");
}

// The game autosaves every season, syncing its files: the bench's seasons and starts keep theirs in memory
// where the machine has a memory file system, so that the disc does not decide the figures, else in the
// build tree. Returns the folder made in memory, to be removed at the end.
std::string keep_files_out_of_the_way() {
    std::string memory = "/dev/shm/deltsar-bench-XXXXXX";
    const bool in_memory = std::filesystem::is_directory("/dev/shm") && mkdtemp(memory.data());
    const std::string home = in_memory ? memory : own_directory() + "/bench-home";
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    return in_memory ? memory : std::string();
}

// The game's side and the floor's side of a ratio alternate, so that a burst of load meets both.
std::vector<char*> interleaved(int argc, char** argv) {
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, flag);
    return args;
}

void print_startups(const char* where, const StartupFigures& start) {
    std::printf("%s: start-up to the first window painted, median of %d: game %.1f ms, floor %.1f ms\n",
                where, kStarts, start.game_seconds * 1e3, start.floor_seconds * 1e3);
    std::printf("%s: peak memory, median of %d: game %ld KiB at its main screen, floor %ld KiB\n", where,
                kStarts, start.game_peak_kib, start.floor_peak_kib);
}

double memory_ratio(const StartupFigures& start) {
    return static_cast<double>(start.game_peak_kib) / static_cast<double>(start.floor_peak_kib);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string memory_home = keep_files_out_of_the_way();
    std::vector<char*> args = interleaved(argc, argv);
    int arg_count = static_cast<int>(args.size());
    benchmark::Initialize(&arg_count, args.data());
    // The in-process windows are real widgets, drawn offscreen as in the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(arg_count, args.data());
    ui::qt::use_game_font();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A ratio whose benchmarks a filter left out is not printed.
    auto print_ratio = [&](const char* name, const char* game, const char* floor, double target) {
        if (!reporter.seconds.count(game) || !reporter.seconds.count(floor)) return;
        print_figure(name, reporter.seconds[game] / reporter.seconds[floor], target);
    };
    auto print_milliseconds = [&](const char* name, const char* benchmark, double target) {
        if (reporter.seconds.count(benchmark)) print_figure(name, reporter.seconds[benchmark] * 1e3, target);
    };
    const StartupFigures offscreen = compare_startups(kStarts, "");
    print_startups("offscreen", offscreen);
    const XServer x_server;
    const StartupFigures under_x = compare_startups(kStarts, x_server.display());
    print_startups(("under X " + x_server.display()).c_str(), under_x);
    print_ratio("season-turn-vs-floor", "BM_SeasonTurn", "BM_SeasonFloor", 3);
    print_ratio("season-window-vs-floor", "BM_SeasonWindow", "BM_SeasonWindowFloor", 1.3);
    print_figure("startup-x-vs-bare-qt", under_x.game_seconds / under_x.floor_seconds, 1.15);
    print_figure("memory-x-vs-bare-qt", memory_ratio(under_x), 1.1);
    print_figure("startup-vs-bare-qt", offscreen.game_seconds / offscreen.floor_seconds, 1.15);
    print_figure("memory-vs-bare-qt", memory_ratio(offscreen), 1.15);
    print_milliseconds("charts-10000-seasons-ms", "BM_OpenCharts", 40);
    print_milliseconds("season-with-charts-open-ms", "BM_SeasonWithChartsOpen", 2);
    // A frame at 60 Hz: an opening within it is felt as at once.
    for (const auto& [name, seconds] : reporter.seconds) {
        if (name.rfind(kOpenPrefix, 0) != 0) continue;
        const std::string figure = "open-" + name.substr(std::string(kOpenPrefix).size()) + "-ms";
        print_figure(figure.c_str(), seconds * 1e3, 16.7);
    }
    benchmark::Shutdown();
    if (!memory_home.empty()) std::filesystem::remove_all(memory_home);
    return 0;
}
