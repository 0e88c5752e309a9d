/*
 * Starts the game and a bare Qt program by turns and reduces the collected times and peak memories
 * to medians.
 */
#include "bench/startup_compare.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bench/process_timing.h"

namespace {

template <class T>
T median(std::vector<T> values) {
    // Reorders its own copy of the values. An even count yields the upper middle, so {1, 2, 3, 4}
    // gives 3; an empty vector has no element to return, so runs must be at least 1.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

StartupFigures compare_startups(int runs, const std::string& display) {
    const std::string game = own_directory() + "/deltsar";
    const std::string bare = own_directory() + "/deltsar-bare-qt";
    std::vector<double> game_seconds, floor_seconds;
    std::vector<long> game_kib, floor_kib;
    for (int i = 0; i < runs; ++i) {
        game_seconds.push_back(run_until_painted(game, "first-paint", display).seconds);
        // One floor run serves both figures; the game needs two, ending at different windows.
        const ProcessRun bare_run = run_until_painted(bare, "first-paint", display);
        floor_seconds.push_back(bare_run.seconds);
        floor_kib.push_back(bare_run.peak_kib);
        game_kib.push_back(run_until_painted(game, "main-screen", display).peak_kib);
    }
    return {median(game_seconds), median(floor_seconds), median(game_kib), median(floor_kib)};
}
