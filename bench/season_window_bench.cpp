// The season as a player feels it, through real widgets: the click on "Конец сезона", the report shown
// and painted, the click on "OK" and the main screen brought up to date; against its floor, a bare Qt
// dialog of nine text lines and a button, kept from season to season like the report's window, shown,
// painted and closed the same way, and a main window of the game's size brought up to date.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/startup.h"
#include "bench/keep_alive.h"
#include "bench/paint_watch.h"
#include "screens/module1.h"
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

void BM_SeasonWindow(benchmark::State& state) {
    PaintWatch watch;
    ReportReader reader(watch);
    ui::qt::QtBackend backend(&reader);
    ui::qt::QtPlayer player(backend);
    reader.plays_on(backend, player);
    reset_module1();
    module1().random.make_repeatable(1);
    ui::Program::begin(backend);
    start_program();
    settle();
    ui::Control& end_turn = *ui::Program::current().find("Kapitor")->control("cmdendturn");
    for (auto _ : state) {
        keep_alive(game());
        player.click(end_turn);
        settle();
    }
    ui::Program::begin(backend);
    settle();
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

void BM_SeasonWindowFloor(benchmark::State& state) {
    PaintWatch watch;
    FloorWindows windows;
    settle();
    int season = 0;
    for (auto _ : state) {
        watch.after_paint(windows.report, [&windows] { QTest::mouseClick(windows.ok, Qt::LeftButton); });
        windows.report.exec();
        ++season;
        for (QLineEdit* figure : windows.figures) figure->setText(QString::number(season * 1000 + 1));
        settle();
    }
}

}  // namespace

BENCHMARK(BM_SeasonWindow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeasonWindowFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
