// SPDX-License-Identifier: GPL-3.0-or-later
// The save/load dialog's drive list at its opening: the mount points listed afresh against the list kept
// while the mounts stay as they were.
#include <benchmark/benchmark.h>

#include "ui/volumes.h"

namespace {

void BM_VolumeRootsListed(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ui::list_volume_roots());
}

void BM_VolumeRootsKept(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ui::volume_roots());
}

}  // namespace

BENCHMARK(BM_VolumeRootsListed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VolumeRootsKept)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
