// SPDX-License-Identifier: GPL-3.0-or-later
// A season's autosave and the player's save through the dialog, with 10 000 seasons of history behind the
// game, on the machine's disk: the autosave as the game's own thread spends it (the writing and syncing go on
// a thread of their own), the save as the dialog waits for it, the save file and the whole history written.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/startup.h"
#include "bench/long_history.h"
#include "game/history.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/game_files.h"
#include "screens/persist/player_folders.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// A game at its main screen with `seasons` seasons of history, headless: only the files are measured.
class LongGame {
  public:
    explicit LongGame(int seasons) : backend_(player_) {
        reset_module1();
        ui::Program::begin(backend_);
        player_.answers = {"Бенч", "30"};
        start_program();
        long_history(seasons);
    }
    ~LongGame() { ui::Program::begin(backend_); }
    LongGame(const LongGame&) = delete;
    LongGame& operator=(const LongGame&) = delete;

  private:
    // Answers the start's questions and takes the difficulty screen's default.
    class Starter final : public ui::Automation {
      public:
        std::vector<std::string> answers;
        void run_modal(ui::Form& form) override {
            if (auto* go = form.control("cmdgo")) static_cast<ui::Button*>(go)->player_click();
        }
        void message_shown(const std::string&, const std::string&, ui::Icon) override {}
        std::optional<std::string> answer_input(const std::string&, const std::string&,
                                                const std::string&) override {
            if (answers.empty()) return std::nullopt;
            std::string answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
    };
    Starter player_;
    ui::HeadlessBackend backend_;
};

void BM_Autosave(benchmark::State& state) {
    const LongGame long_game(static_cast<int>(state.range(0)));
    autosave_in_background(true);
    // The first autosave of the history writes it whole, as after a load; the seasons after it append.
    autosave();
    finish_autosaves();
    int next = static_cast<int>(state.range(0)) + 1;
    for (auto _ : state) {
        state.PauseTiming();
        finish_autosaves();
        history().record(drifting_season(next++));
        state.ResumeTiming();
        autosave();
    }
    finish_autosaves();
    autosave_in_background(false);
}

void BM_SaveGame(benchmark::State& state) {
    const LongGame long_game(static_cast<int>(state.range(0)));
    std::filesystem::create_directories(player_save_folder());
    const std::string path = (std::filesystem::path(player_save_folder()) / "bench.dlr").string();
    for (auto _ : state) {
        if (const auto failure = write_game_files(path, ::game()))
            return state.SkipWithError(("the save failed: " + failure->cause).c_str());
    }
}

}  // namespace

BENCHMARK(BM_Autosave)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveGame)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
