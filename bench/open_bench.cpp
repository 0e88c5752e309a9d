// Each screen the main screen opens, as a player feels it: from the click on its button to the window's
// first paint flushed to the screen, with 400 seasons of history behind the game; the player then closes it
// as he would, so that every opening after the first is one he gets after closing the screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

#include "app/startup.h"
#include "bench/long_history.h"
#include "bench/paint_watch.h"
#include "screens/info/itogiigri.h"
#include "screens/info/zalslavy.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_player.h"

namespace {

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
};

const Opening kOpenings[] = {
    {"buyshell", "buyshell", "cmdbuyshell", nullptr},
    {"birja", "birja", "cmdbizja", nullptr},
    {"bankir", "bankir", "cmdbankir", nullptr},
    {"kazino", "payvhod", "cmdkazino", nullptr},
    {"zdorov", "zdorov", "cmdzdorovie", nullptr},
    {"grafiki", "grafiki", "cmdgrafiki", nullptr},
    {"savegame", "savegame", "cmdsave", nullptr},
    {"loadgame", "savegame", "cmdload", nullptr},
    {"help", "help2", "vmdhelp2", nullptr},
    {"about", "about", "cmdabout", nullptr},
    {"itogiigri", "itogiigri", nullptr, [] { ui::screen<itogiigri>().show_modal(); }},
    {"zalslavy", "zalslavy", nullptr, [] { ui::screen<zalslavy>().show_modal(); }},
};

// The screen is closed as the player closes it; one without a close box is hidden by the program.
void close_as_player(ui::qt::QtPlayer& player, const std::string& name) {
    ui::Form* form = ui::Program::current().find(name);
    if (form && form->shown()) player.close(*form);
    form = ui::Program::current().find(name);
    if (form && form->shown()) form->hide();
}

void BM_Open(benchmark::State& state, const Opening& opening) {
    Opener opener;
    ui::qt::QtBackend backend(&opener);
    ui::qt::QtPlayer player(backend);
    Clock::time_point clicked;
    bool painted = false;
    PaintWatch watch([&](QWidget& window) {
        if (painted || window.objectName() != opening.screen) return;
        painted = true;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
        close_as_player(player, opening.screen);
    });
    reset_module1();
    module1().random.make_repeatable(1);
    ui::Program::begin(backend);
    start_program();
    long_history(kPlayedSeasons);
    ui::Form& main = *ui::Program::current().find("Kapitor");
    // The doctor's button is shown only to a player in poor health.
    if (auto* doctor = main.control("cmdzdorovie")) doctor->set_visible(true);
    QCoreApplication::processEvents();
    opener.timed = opening.screen;
    for (auto _ : state) {
        painted = false;
        clicked = Clock::now();
        if (opening.button)
            player.click(*main.control(opening.button));
        else
            opening.call();
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!painted) return state.SkipWithError("the screen was not painted");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ui::Program::begin(backend);
}

const bool kRegistered = [] {
    for (const Opening& opening : kOpenings) {
        benchmark::RegisterBenchmark((std::string("BM_Open/") + opening.figure).c_str(), BM_Open, opening)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
