// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen the main screen opens, as a player feels it the first time in a session: from the click on its
// button to the window fully drawn on the X server (its first paint and every paint that sets off), with
// 10 000 seasons of history behind the game. Every opening is cold: the game is started afresh for each, so
// that no window of the screen has been built yet. The charts screen's exchange page is timed the same way,
// from the click on its page to the page drawn, the first time it is shown, at 400 seasons, and the charts
// screen opened again after the player closed it (`grafiki-again`).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

#include "app/startup.h"
#include "bench/fully_drawn.h"
#include "bench/long_history.h"
#include "bench/paint_watch.h"
#include "screens/info/grafiki.h"
#include "screens/info/itogiigri.h"
#include "screens/info/zalslavy.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_player.h"

namespace {

constexpr int kLongGame = 10000;
constexpr int kPlayedSeasons = 400;
using Clock = std::chrono::steady_clock;

// Plays the start quickly and leaves the modal run of the screen being timed to the paint watch.
class Opener final : public ui::Automation {
  public:
    std::string timed;
    void run_modal(ui::Form& form) override {
        if (form.name() == timed) return;
        if (auto* go = form.control("cmdgo")) static_cast<ui::Button*>(go)->player_click();
    }
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Бенч" : "30";
    }
};

// What opens the screen: a click on the main screen's button, or for the screens of the game's end the
// call that their button makes.
struct Opening {
    const char* figure;
    const char* screen;
    const char* button;
    void (*call)();
    // Opened and closed once before, as the player may have in the same session.
    bool again = false;
};

const Opening kOpenings[] = {
    {"buyshell", "buyshell", "cmdbuyshell", nullptr},
    {"birja", "birja", "cmdbizja", nullptr},
    {"bankir", "bankir", "cmdbankir", nullptr},
    {"kazino", "payvhod", "cmdkazino", nullptr},
    {"zdorov", "zdorov", "cmdzdorovie", nullptr},
    {"grafiki", "grafiki", "cmdgrafiki", nullptr},
    {"grafiki-again", "grafiki", "cmdgrafiki", nullptr, true},
    {"savegame", "savegame", "cmdsave", nullptr},
    {"loadgame", "savegame", "cmdload", nullptr},
    {"help", "help2", "vmdhelp2", nullptr},
    {"about", "about", "cmdabout", nullptr},
    {"itogiigri", "itogiigri", nullptr, [] { ui::screen<itogiigri>().show_modal(); }},
    {"zalslavy", "zalslavy", nullptr, [] { ui::screen<zalslavy>().show_modal(); }},
};

// A game started afresh at its main screen, with `seasons` seasons of history, every window drawn.
class FreshGame {
  public:
    FreshGame(int seasons, const std::string& timed) : backend_(&opener_), player_(backend_) {
        opener_.timed = timed;
        reset_module1();
        module1().random.make_repeatable(1);
        ui::Program::begin(backend_);
        start_program();
        long_history(seasons);
        // The doctor's button is shown only to a player in poor health.
        if (auto* doctor = main().control("cmdzdorovie")) doctor->set_visible(true);
        settle_until_drawn();
    }
    ~FreshGame() {
        ui::Program::begin(backend_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle_until_drawn();
    }
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    ui::Form& main() { return *ui::Program::current().find("Kapitor"); }
    ui::qt::QtPlayer& player() { return player_; }

  private:
    Opener opener_;
    ui::qt::QtBackend backend_;
    ui::qt::QtPlayer player_;
};

// The screen is closed as the player closes it; one without a close box is hidden by the program.
void close_as_player(ui::qt::QtPlayer& player, const std::string& name) {
    ui::Form* form = ui::Program::current().find(name);
    if (form && form->shown()) player.close(*form);
    form = ui::Program::current().find(name);
    if (form && form->shown()) form->hide();
}

// Timed from the click to the screen's window fully drawn; a modal screen is timed and closed inside its
// own run, as the player closes it.
void BM_Open(benchmark::State& state, const Opening& opening) {
    for (auto _ : state) {
        FreshGame game(kLongGame, opening.screen);
        if (opening.again) {
            game.player().click(*game.main().control(opening.button));
            settle_until_drawn();
            close_as_player(game.player(), opening.screen);
            settle_until_drawn();
        }
        Clock::time_point clicked;
        bool drawn = false;
        PaintWatch watch([&](QWidget& window) {
            if (drawn || window.objectName() != opening.screen) return;
            settle_until_drawn();
            drawn = true;
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
            close_as_player(game.player(), opening.screen);
        });
        clicked = Clock::now();
        if (opening.button)
            game.player().click(*game.main().control(opening.button));
        else
            opening.call();
        QElapsedTimer waited;
        waited.start();
        while (!drawn && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!drawn) return state.SkipWithError("the screen was not painted");
    }
}

void BM_PageBirjaCold(benchmark::State& state) {
    for (auto _ : state) {
        FreshGame game(static_cast<int>(state.range(0)), "");
        open_grafiki();
        settle_until_drawn();
        const Clock::time_point clicked = Clock::now();
        game.player().click(*ui::screen<grafiki>().control("optbirja"));
        settle_until_drawn();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
    }
}

const bool kRegistered = [] {
    for (const Opening& opening : kOpenings) {
        benchmark::RegisterBenchmark((std::string("BM_Open/") + opening.figure).c_str(), BM_Open, opening)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("BM_PageBirjaCold", BM_PageBirjaCold)
        ->Arg(kPlayedSeasons)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
