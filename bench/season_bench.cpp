// SPDX-License-Identifier: GPL-3.0-or-later
// One whole season turn in the headless backend as a player plays it, the generator reseeded from the clock
// where the game reseeds it, against its fair floor: the same draws, reseeds, roundings and arithmetic, the
// texts the season shows (the report's lines and the panel's figures) and its snapshot, without any screen.
#include <benchmark/benchmark.h>

#include "app/season_play.h"
#include "app/startup.h"
#include "bench/keep_alive.h"
#include "bench/turn_floor.h"
#include "game/history.h"
#include "game/new_game.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// Seasons from the first to a ripe old age, and then some.
constexpr std::size_t kLongestLife = 400;

// Closes the season report as soon as it is shown.
class ReportCloser final : public ui::Automation {
  public:
    void run_modal(ui::Form& form) override {
        if (auto* ok = form.control("cmdok")) static_cast<ui::Button*>(ok)->player_click();
    }
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Бенч" : "30";
    }
};

void BM_SeasonTurn(benchmark::State& state) {
    ReportCloser player;
    ui::HeadlessBackend backend(player);
    reset_module1();
    ui::Program::begin(backend);
    start_program();
    for (auto _ : state) {
        keep_alive(game());
        // A life is a few hundred seasons: the history is as long as a real game's, not millions of them.
        if (history().snapshots().size() >= kLongestLife) history().begin(game());
        play_season();
    }
    ui::Program::begin(backend);
}

void BM_SeasonFairFloor(benchmark::State& state) {
    RandomSource random;
    GameState s = start_values(GameState{});
    std::vector<std::string> texts;
    Snapshots kept;
    for (auto _ : state) {
        keep_alive(s);
        if (kept.size() >= kLongestLife) kept.clear();
        turn_floor(s, random);
        shown_season_floor(s, texts, kept);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(texts);
    }
}

}  // namespace

BENCHMARK(BM_SeasonTurn)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeasonFairFloor)->Repetitions(5)->ReportAggregatesOnly(true);
