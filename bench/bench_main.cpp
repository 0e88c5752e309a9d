// make bench: the benchmarks' table, then the ratios against their floors and their targets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/process_timing.h"

namespace {

// Keeps the time per iteration of every benchmark for the ratios.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            seconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};

std::map<std::string, long> peak_kib;

void BM_StartupGame(benchmark::State& state) {
    const std::string probe = own_directory() + "/deltsar-startup-probe";
    for (auto _ : state) peak_kib["game"] = run_process(probe).peak_kib;
    state.counters["peak_KiB"] = static_cast<double>(peak_kib["game"]);
}

void BM_StartupBareQt(benchmark::State& state) {
    const std::string bare = own_directory() + "/deltsar-bare-qt";
    for (auto _ : state) peak_kib["bare"] = run_process(bare).peak_kib;
    state.counters["peak_KiB"] = static_cast<double>(peak_kib["bare"]);
}

}  // namespace

BENCHMARK(BM_StartupGame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_StartupBareQt)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) { return reporter.seconds[a] / reporter.seconds[b]; };
    std::printf("season-turn-vs-floor: %.2f (target 3)\n", ratio("BM_SeasonTurn", "BM_SeasonFloor"));
    std::printf("startup-vs-bare-qt: %.2f (target 1.3)\n",
                ratio("BM_StartupGame/iterations:20/real_time", "BM_StartupBareQt/iterations:20/real_time"));
    std::printf("memory-vs-bare-qt: %.2f (target 1.3)\n",
                static_cast<double>(peak_kib["game"]) / static_cast<double>(peak_kib["bare"]));
    const double charts_ms = reporter.seconds["BM_OpenCharts/real_time"] * 1000;
    std::printf("charts-10000-seasons-vs-exchange: %.2f (%.1f ms, target under 200 ms)\n",
                ratio("BM_OpenCharts/real_time", "BM_OpenExchange/real_time"), charts_ms);
    benchmark::Shutdown();
    return 0;
}
