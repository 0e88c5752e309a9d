// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/startup_compare.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bench/process_timing.h"

namespace {

// Runs the game and a bare Qt program as whole processes and reduces their figures to medians.
// Each pass files time and peak memory in four separate lists, so the median time and the median
// memory may come from different runs.
template <class T>
T median(std::vector<T> values) {
    // Needs at least one value, so `runs` must be 1 or more. An even count gives the upper middle:
    // 4, 1, 3, 2 gives 3.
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
        const ProcessRun game_run = run_until_painted(game, "main-screen", display);
        const ProcessRun floor_run = run_until_painted(bare, "main-screen", display);
        game_seconds.push_back(game_run.seconds);
        game_kib.push_back(game_run.peak_kib);
        floor_seconds.push_back(floor_run.seconds);
        floor_kib.push_back(floor_run.peak_kib);
    }
    return {median(game_seconds), median(floor_seconds), median(game_kib), median(floor_kib)};
}
