// SPDX-License-Identifier: GPL-3.0-or-later
// The season as a player feels it, through real windows: the click on "Конец сезона", the report shown
// and painted, the click on "OK", the main screen brought up to date and the season's autosave, with 10,
// 400, 4 000 or 10 000 seasons of history behind the game, and once more with the charts screen open.
// Against its fair floor: a bare Qt dialog of nine text lines and a button, kept from season to season like
// the report's window, shown, painted and closed the same way, a main window of the game's size brought up
// to date, and the least durable autosave there is: the 1.1 KB save written and one row appended to the
// history, synced.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/keep_alive.h"
#include "bench/long_history.h"
#include "bench/paint_watch.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/player_folders.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_player.h"

namespace {

// Plays the start quickly, and closes every season report with a click on "OK" once it is painted.
class ReportReader final : public ui::Automation {
  public:
    explicit ReportReader(PaintWatch& watch) : watch_(watch) {}
    void plays_on(ui::qt::QtBackend& backend, ui::qt::QtPlayer& player) {
        backend_ = &backend;
        player_ = &player;
    }

    void run_modal(ui::Form& form) override {
        if (auto* go = form.control("cmdgo")) static_cast<ui::Button*>(go)->player_click();
        ui::Control* ok = form.control("cmdok");
        ui::qt::FormWindow* window = backend_->window_of(form);
        if (ok && window) watch_.after_paint(*window, [this, ok] { player_->click(*ok); });
    }
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Бенч" : "30";
    }

  private:
    PaintWatch& watch_;
    ui::qt::QtBackend* backend_ = nullptr;
    ui::qt::QtPlayer* player_ = nullptr;
};

// What the season leaves behind: the report's window deleted, the main screen repainted.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void play_seasons(benchmark::State& state, bool charts_open) {
    PaintWatch watch;
    ReportReader reader(watch);
    ui::qt::QtBackend backend(&reader);
    ui::qt::QtPlayer player(backend);
    reader.plays_on(backend, player);
    reset_module1();
    module1().random.make_repeatable(1);
    autosave_in_background(true);
    ui::Program::begin(backend);
    start_program();
    long_history(static_cast<int>(state.range(0)));
    if (charts_open) open_grafiki();
    settle();
    ui::Control& end_turn = *ui::Program::current().find("Kapitor")->control("cmdendturn");
    // The first autosave of a history the game has not written yet writes it whole, as after a load.
    player.click(end_turn);
    settle();
    finish_autosaves();
    for (auto _ : state) {
        // A player reads the report and the main screen for longer than the last autosave takes to reach
        // the disk: the next season never waits for it.
        state.PauseTiming();
        finish_autosaves();
        keep_alive(game());
        state.ResumeTiming();
        player.click(end_turn);
        settle();
    }
    finish_autosaves();
    autosave_in_background(false);
    ui::Program::begin(backend);
    settle();
}

void BM_SeasonWindow(benchmark::State& state) {
    play_seasons(state, false);
}

void BM_SeasonWindowChartsOpen(benchmark::State& state) {
    play_seasons(state, true);
}

constexpr const char* kLine = "Весна 1999 года: доход, расходы и новости сезона";

// The least a Qt game shows of a season: a main window of the game's size whose twelve panel figures are
// rewritten and repainted, and one report dialog of nine lines and a button, kept and shown again.
struct FloorWindows {
    QWidget main;
    std::vector<QLineEdit*> figures;
    QDialog report{&main};
    QPushButton* ok = new QPushButton("OK", &report);

    FloorWindows() {
        main.setFixedSize(657, 462);
        for (int i = 0; i < 12; ++i) {
            figures.push_back(new QLineEdit(&main));
            figures.back()->setReadOnly(true);
            figures.back()->setGeometry(10, 10 + i * 30, 200, 24);
        }
        main.show();
        report.setWindowTitle("Итоги сезона:");
        report.setFixedSize(760, 210);
        for (int i = 0; i < 9; ++i) (new QLabel(kLine, &report))->setGeometry(0, i * 20, 760, 20);
        ok->setGeometry(0, 180, 760, 30);
        QObject::connect(ok, &QPushButton::clicked, &report, &QDialog::accept);
    }
};

// The least durable autosave: the save rewritten in place, unsynced, and one row appended to the history
// and synced, in the player's data folder on the machine's disk as the game's are.
class FloorAutosave {
  public:
    FloorAutosave() {
        const std::filesystem::path folder = std::filesystem::path(autosave_folder()) / "floor";
        std::filesystem::create_directories(folder);
        save_path_ = (folder / "floor.dlr").string();
        history_ =
            open((folder / "floor.dlr.history").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    }
    ~FloorAutosave() { close(history_); }
    FloorAutosave(const FloorAutosave&) = delete;
    FloorAutosave& operator=(const FloorAutosave&) = delete;

    void write() {
        const int save = open(save_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool whole = save >= 0 && ::write(save, save_.data(), save_.size()) == ssize_t(save_.size());
        if (save >= 0) close(save);
        const bool appended = ::write(history_, row_.data(), row_.size()) == ssize_t(row_.size());
        if (!whole || !appended || fdatasync(history_) != 0)
            throw std::runtime_error("the floor's autosave failed");
    }

  private:
    std::string save_path_;
    int history_ = -1;
    const std::string save_ = std::string(1100, 'x');
    const std::string row_ = std::string(250, '1') + "\n";
};

void BM_SeasonWindowFloor(benchmark::State& state) {
    PaintWatch watch;
    FloorWindows windows;
    FloorAutosave autosave;
    settle();
    int season = 0;
    for (auto _ : state) {
        watch.after_paint(windows.report, [&windows] { QTest::mouseClick(windows.ok, Qt::LeftButton); });
        windows.report.exec();
        ++season;
        for (QLineEdit* figure : windows.figures) figure->setText(QString::number(season * 1000 + 1));
        autosave.write();
        settle();
    }
}

}  // namespace

// The lengths of history the figures are given at: a short game, a life, and two very long games.
BENCHMARK(BM_SeasonWindow)
    ->Arg(10)
    ->Arg(400)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SeasonWindowChartsOpen)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SeasonWindowFloor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
