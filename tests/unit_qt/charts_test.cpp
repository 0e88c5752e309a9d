// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/history.h"
#include "game/history_fields.h"
#include "game/statement.h"
#include "screens/info/grafiki.h"
#include "screens/info/history_csv.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/sparkline_view.h"

namespace {

// Answers the file choice with one path.
class FileChooser final : public ui::Automation {
  public:
    // Set by a test before it clicks the save button. Only the table test uses it, and gives it
    // without an extension.
    std::string path;
    void run_modal(ui::Form&) override {}
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    // The same path answers whatever is asked, so the title, prompt and default that come with the
    // question play no part.
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return path;
    }
};

// The few figures of a snapshot that these tests vary. fill_history copies them into a GameState,
// and the other fields keep the values a fresh GameState has.
struct Season {
    i16 god;
    i16 sezon;
    i32 nalichnie;
    i32 kredit;
    i32 microsoft;
    i32 prmicrosoft;
};

// Three seasons: the cash falls below zero in the second, and the player buys into Microsoft in the third.
constexpr std::array<Season, 3> kSeasons{{
    {1999, 1, 100000, 0, 5000000, 0},
    {1999, 2, -20000, 1000, 4000000, 0},
    {1999, 3, 30000, 1050, 4500000, 12},
}};

// Leaves three snapshots in the history. Each is taken as its season begins, so it is labelled by
// the season just ended: index 1, taken with sezon 2 of 1999, reads "Весна 1999", index 2 reads
// "Лето 1999", and index 0 reads "Начало игры". The expected texts below all follow from this
// shift by one.
void fill_history() {
    GameState s;
    for (std::size_t i = 0; i < kSeasons.size(); ++i) {
        const Season& season = kSeasons[i];
        s.god = season.god;
        s.sezon = season.sezon;
        s.nalichnie = season.nalichnie;
        // The fortune is set equal to the cash, so the net worth at index 1 comes to -20000 - 1000
        // = -21000 once the loan is taken off.
        s.sostoianie = season.nalichnie;
        s.kredit = season.kredit;
        s.companies[CompanyIndex::microsoft].stoimost = season.microsoft;
        s.companies[CompanyIndex::microsoft].pr = season.prmicrosoft;
        // The first snapshot has to go through begin, which starts the history again; with record
        // it would be added to whatever an earlier test left there.
        if (i == 0)
            history().begin(s);
        else
            history().record(s);
    }
}

// Opens the charts screen over the three known seasons before each test. Tests that add snapshots
// call refresh on the screen afterwards to have them drawn.
class Charts : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        ui::Program::begin(backend);
        // The history is filled before the screen opens, so the first drawing already has all
        // three snapshots and the statement page starts at the latest season.
        fill_history();
        open_grafiki();
    }
    // This runs before the fixture's members are destroyed, so the program begins anew while the
    // backend it is given still exists.
    void TearDown() override { ui::Program::begin(backend); }

    grafiki& screen() { return ui::screen<grafiki>(); }
    // Looks the view up from the control on each call, so a test may ask again after a refresh or
    // after changing pages.
    QChartView& view(const char* chart) {
        ui::Control* control = screen().control(chart);
        // The chart module's view, loaded with the screen.
        auto* view = qobject_cast<QChartView*>(backend.window_for(screen()).widget_of(*control));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Finds a drawn line by the name it shows, and gives null when there is none. The name changes
    // with a stake, "IBM" becoming "IBM (3%)", and a redraw can replace the line, so a pointer
    // from here should not be relied on after a refresh that draws the chart anew.
    QLineSeries* line(const char* chart, const QString& name) {
        for (QAbstractSeries* series : view(chart).chart()->series()) {
            if (series->name() == name) return static_cast<QLineSeries*>(series);
        }
        return nullptr;
    }

    // Declared before the backend that holds its address, so it is built first and destroyed last.
    FileChooser chooser;
    ui::qt::QtBackend backend{&chooser};
};

TEST_F(Charts, MoneyPageDrawsEveryFigureSeasonBySeason) {
    const QStringList names{"Чистый капитал", "Состояние",    "Наличные", "В банке",
                            "Кредит",         "Недвижимость", "Акции"};
    // A fatal check, because the lines below use the found series without testing for null again.
    for (const QString& name : names) ASSERT_NE(line("chdengi", name), nullptr) << name.toStdString();
    const QList<QPointF> cash = line("chdengi", "Наличные")->points();
    ASSERT_EQ(cash.size(), 3);
    // The x of a point is the index of its snapshot and not a date, so the second season stands at
    // x = 1 with its cash of -20000.
    for (qsizetype i = 0; i < cash.size(); ++i) {
        EXPECT_EQ(cash[i].x(), static_cast<double>(i));
        EXPECT_EQ(cash[i].y(), kSeasons[static_cast<std::size_t>(i)].nalichnie);
    }
    EXPECT_EQ(line("chdengi", "Кредит")->points().at(2).y(), 1050);
    // what hovering a point tells
    const auto* model = static_cast<ui::Chart*>(screen().control("chdengi"));
    // The readout lists the lines in the order of the chart's series. Net worth is -21000 here
    // because the loan of 1000 is taken from the fortune of -20000.
    EXPECT_EQ(model->readout_text(1),
              "Весна 1999\nЧистый капитал: -21000\nСостояние: -20000\nНаличные: -20000\nВ банке: 0\n"
              "Кредит: 1000\nНедвижимость: 0\nАкции: 0");
}

// The charts wear the window's colours, and wear the new ones when the desktop's palette changes while the
// charts are open: no stock theme of their own.
TEST_F(Charts, TheChartsFollowThePaletteWhileTheyAreOpen) {
    screen().show();
    // The palette belongs to the whole application, so it is put back at the end or the tests that
    // follow would run in these colours.
    const QPalette before = QApplication::palette();
    // First a dark pair, then a light one: whatever colours the desktop starts with, the second
    // pass is a real change made while the charts are open.
    for (const auto& [base, text] : {std::pair{QColor(30, 30, 30), QColor(230, 230, 230)},
                                     std::pair{QColor(255, 255, 255), QColor(0, 0, 0)}}) {
        QPalette palette = before;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        // The view must have received the new palette before the chart's own colours say anything,
        // so a failure here ends the test.
        ASSERT_EQ(view("chdengi").palette().color(QPalette::Base), base);
        QChart& chart = *view("chdengi").chart();
        EXPECT_EQ(chart.backgroundBrush().color(), base);
        EXPECT_EQ(chart.legend()->labelColor(), text);
        for (QAbstractAxis* axis : chart.axes()) EXPECT_EQ(axis->labelsColor(), text);
    }
    QApplication::setPalette(before);
}

// The readout of the season under the pointer, and of the one the arrow keys reach, stays while it rests.
TEST_F(Charts, AReadoutTellsTheSeasonUnderThePointerAndStays) {
    screen().show();
    QChartView& chart = view("chdengi");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.window()));
    auto* readout = chart.viewport()->findChild<QLabel*>("readout");
    ASSERT_NE(readout, nullptr);
    // Turns the data point (1, 0) into a place in the chart. Index 1 was taken as summer begins,
    // hence the variable's name, while its readout is headed by the spring that had just ended.
    const QPointF summer = chart.chart()->mapToPosition(QPointF(1, 0));
    QTest::mouseMove(chart.viewport(), summer.toPoint());
    ASSERT_TRUE(readout->isVisible());
    // a figure is named by the season at whose end it stood, as the statement and the table name it
    EXPECT_TRUE(readout->text().startsWith("Весна 1999\n")) << readout->text().toStdString();
    EXPECT_TRUE(readout->text().contains("Наличные: -20000"));
    // Three seconds of rest show that the readout does not go away on a timer.
    QTest::qWait(3000);
    EXPECT_TRUE(readout->isVisible());
    EXPECT_TRUE(readout->text().startsWith("Весна 1999\n"));
    // The keys go on from the season the pointer had reached: Right moves from index 1 to 2, a
    // second Right stays at 2 because it is the last, and Home goes to index 0, the start of the
    // game.
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_TRUE(readout->text().startsWith("Лето 1999\n"));
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_TRUE(readout->text().startsWith("Лето 1999\n"));
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_TRUE(readout->text().startsWith("Начало игры\n"));
}

// The zero line is itself a series of the chart, told from the money lines by its object name. It
// has to be shown here because the cash reaches -20000.
TEST_F(Charts, ANegativeValueIsDrawnBelowTheZeroLine) {
    QChart* chart = view("chdengi").chart();
    QAbstractSeries* zero = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() == "zero") zero = series;
    }
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->isVisible());
    for (const QPointF& at : static_cast<QLineSeries*>(zero)->points()) EXPECT_EQ(at.y(), 0);
    const auto* money = static_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).at(0));
    // The money axis may be rounded outwards, so its bounds are compared with the cash's lowest
    // and highest values and not matched exactly.
    EXPECT_LE(money->min(), -20000);
    EXPECT_GE(money->max(), 100000);
}

// Years under their first season, the latest season under its name, the money grouped by thousands.
TEST_F(Charts, AxesLabelYearsTheLatestSeasonAndGroupedMoney) {
    // Nine more snapshots follow the fixture's three and take indices 3 to 11. With i = 1 the game
    // is in sezon 2 of 2000, so index 4 is named by the spring of 2000 and carries the label
    // "2000". With i = 8 it is in sezon 1 of 2002, so index 11 is "Зима 2001".
    GameState s;
    for (int i = 0; i < 9; ++i) {
        s.god = static_cast<i16>(2000 + i / 4);
        s.sezon = static_cast<i16>(i % 4 + 1);
        s.nalichnie = 10000000;
        history().record(s);
    }
    screen().refresh();
    screen().show();
    QChart* chart = view("chdengi").chart();
    auto* seasons = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
    // the snapshot taken as 2000 begins stood at the end of the winter of 1999
    EXPECT_EQ(seasons->categoriesLabels(), (QStringList{"1999", "2000", "2001", "Зима 2001"}));
    EXPECT_EQ(seasons->endValue("2000"), 4);
    EXPECT_EQ(seasons->endValue("Зима 2001"), 11);
    auto* money = static_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).at(0));
    EXPECT_TRUE(money->categoriesLabels().contains("10 млн"));
}

// The texts of one axis share a form. Beside 12250000 the value 500000 is written "0,5 млн", and
// zero stays a bare "0". The pair 999999 and 1000001 stays in grouped digits, although one of them
// passes a million, so the two can still be told apart.
TEST(AxisTexts, GroupThousandsOrWriteMillions) {
    const std::string thin = "\u2009";
    EXPECT_EQ(
        ui::axis_texts({-50000, 0, 50000, 100000}),
        (std::vector<std::string>{"-50" + thin + "000", "0", "50" + thin + "000", "100" + thin + "000"}));
    EXPECT_EQ(ui::axis_texts({0, 500000, 1000000, 1500000, 12250000}),
              (std::vector<std::string>{"0", "0,5 млн", "1 млн", "1,5 млн", "12,25 млн"}));
    EXPECT_EQ(ui::axis_texts({-5000000, 10000000}), (std::vector<std::string>{"-5 млн", "10 млн"}));
    EXPECT_EQ(ui::axis_texts({999999, 1000001}),
              (std::vector<std::string>{"999" + thin + "999", "1" + thin + "000" + thin + "001"}));
}

// The choice has to reach the model as well as the drawn series, because a refresh draws from the
// model. The cash is the third series there, at index 2.
TEST_F(Charts, LegendEntriesSwitchTheirLinesAndTheChoiceOutlivesANewSeason) {
    QLineSeries* cash = line("chdengi", "Наличные");
    QLegendMarker* marker = view("chdengi").chart()->legend()->markers(cash).at(0);
    // The marker's signal is sent directly, so the test needs neither a shown window nor the
    // marker's place on it.
    emit marker->clicked();
    EXPECT_FALSE(cash->isVisible());
    EXPECT_FALSE(static_cast<ui::Chart*>(screen().control("chdengi"))->series().at(2).visible);
    // An empty state is enough: the test needs only one more snapshot, which makes four points,
    // and the cash line still hidden after the refresh.
    history().record(GameState{});
    screen().refresh();
    EXPECT_FALSE(line("chdengi", "Наличные")->isVisible());
    EXPECT_EQ(line("chdengi", "Наличные")->points().size(), 4);
    // The line and its marker are looked up again after the refresh instead of being kept from
    // before it.
    marker = view("chdengi").chart()->legend()->markers(line("chdengi", "Наличные")).at(0);
    emit marker->clicked();
    EXPECT_TRUE(line("chdengi", "Наличные")->isVisible());
}

// A keyboard player picks a legend entry with the up and down keys and switches its line with the space bar;
// the chart with the focus is framed, and a screen reader hears each line's extremes.
TEST_F(Charts, TheKeyboardSwitchesLinesAndAReaderHearsTheirExtremes) {
    screen().show();
    QChartView& chart = view("chdengi");
    chart.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart.hasFocus(); }));
    EXPECT_NE(chart.chart()->backgroundPen().style(), Qt::NoPen);
    // The first Down picks the first entry, so three of them reach the third, which is the cash.
    // Space then hides the line, and a second Space shows it again because the entry stays picked.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&chart, Qt::Key_Down);
    QTest::keyClick(&chart, Qt::Key_Space);
    EXPECT_FALSE(line("chdengi", "Наличные")->isVisible());
    QTest::keyClick(&chart, Qt::Key_Space);
    EXPECT_TRUE(line("chdengi", "Наличные")->isVisible());
    EXPECT_NE(chart.accessibleDescription().toStdString().find(
                  "Наличные: первое 100000, последнее 30000, наименьшее -20000, наибольшее 100000"),
              std::string::npos)
        << chart.accessibleDescription().toStdString();
    // the focus tells the hint as the pointer does
    EXPECT_EQ(static_cast<ui::TextField*>(screen().control("txthelp"))->text(),
              screen().control("chdengi")->hint());
}

// The season steps are greyed where there is no season to step to, and a click there changes nothing.
TEST_F(Charts, SeasonStepsAreDisabledAtTheFirstAndLastSeason) {
    // Three snapshots give two finished seasons, spring and summer. The screen opens on the
    // summer, so Next is off at the start and one step back already reaches the first season.
    auto* prev = static_cast<ui::Button*>(screen().control("cmdprev"));
    auto* next = static_cast<ui::Button*>(screen().control("cmdnext"));
    auto* season = static_cast<ui::Label*>(screen().control("lblsezon"));
    EXPECT_TRUE(prev->enabled());
    EXPECT_FALSE(next->enabled());
    next->player_click();
    EXPECT_EQ(season->caption(), "Итоги сезона: Лето 1999");
    prev->player_click();
    EXPECT_FALSE(prev->enabled());
    EXPECT_TRUE(next->enabled());
    // The Qt widget is checked beside the control, since it is the widget that the player sees
    // greyed.
    EXPECT_FALSE(backend.window_for(screen()).widget_of(*prev)->isEnabled());
    prev->player_click();
    EXPECT_EQ(season->caption(), "Итоги сезона: Весна 1999");
}

// The charts screen grows with its window, its charts and statement columns with it, and never shrinks below
// the size it is laid out for.
TEST_F(Charts, TheScreenGrowsWithItsWindowButNotBelowItsLaidOutSize) {
    screen().show();
    QWidget& window = backend.window_for(screen());
    const QSize laid_out = window.size();
    EXPECT_EQ(window.minimumSize(), laid_out);
    QWidget* chart = &view("chdengi");
    QWidget* figure = window.findChild<QWidget*>("txtbanknachalo");
    QWidget* exit = window.findChild<QWidget*>("cmdexit");
    ASSERT_NE(figure, nullptr);
    const QSize chart_before = chart->size();
    // The figure's place is taken relative to the window, so a move of any parent widget counts
    // too.
    const int figure_before = figure->mapTo(&window, QPoint()).x();
    // QRect::right() is x + width - 1, one less than the true edge. The gap after the resize is
    // measured in the same way, so the difference cancels out.
    const int exit_gap = laid_out.width() - exit->geometry().right();
    window.resize(laid_out + QSize(400, 300));
    // The screen learns its new size from the window's events, so the test waits for the control
    // side to follow before it compares places.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().size().w == laid_out.width() + 400; }));
    EXPECT_EQ(chart->size(), chart_before + QSize(400, 300));
    // Of the 400 added pixels the column must move by more than 150: the statement spreads with
    // the window and does not stay at the left.
    EXPECT_GT(figure->mapTo(&window, QPoint()).x(), figure_before + 150);
    EXPECT_EQ(window.width() - exit->geometry().right(), exit_gap);
    // A request far below the laid-out size is raised to that size, in width and in height.
    screen().player_resize({100, 100});
    EXPECT_EQ(screen().size().w, laid_out.width());
    EXPECT_EQ(screen().size().h, laid_out.height());
}

// A new season grows the lines drawn by its point and moves the axes on; a stake bought renames a line and
// a new game starts the history again, and both draw the chart anew.
TEST_F(Charts, ANewSeasonGrowsTheLinesAndANewGameDrawsThemAnew) {
    QLineSeries* cash = line("chdengi", "Наличные");
    GameState s;
    s.god = 2000;
    s.sezon = 1;
    s.nalichnie = 5000000;
    history().record(s);
    screen().refresh();
    // The same pointer as before the refresh proves that the line was extended in place. The new
    // point is at x = 3, the index of the fourth snapshot.
    EXPECT_EQ(line("chdengi", "Наличные"), cash);
    ASSERT_EQ(cash->points().size(), 4);
    EXPECT_EQ(cash->points().back(), QPointF(3, 5000000));
    auto* seasons = static_cast<QCategoryAxis*>(view("chdengi").chart()->axes(Qt::Horizontal).at(0));
    EXPECT_TRUE(seasons->categoriesLabels().contains("Зима 1999"));
    auto* money = static_cast<QCategoryAxis*>(view("chdengi").chart()->axes(Qt::Vertical).at(0));
    EXPECT_GE(money->max(), 5000000);
    // The exchange chart has no series until its page is first shown, so the page is opened before
    // the stake is bought and the renaming is looked for.
    static_cast<ui::OptionButton*>(screen().control("optbirja"))->player_click();
    s.companies[CompanyIndex::ibm].pr = 3;
    history().record(s);
    screen().refresh();
    EXPECT_NE(line("chbirja", "IBM (3%)"), nullptr);
    // Starting the history again leaves one snapshot, fewer than the lines have drawn. They cannot
    // be extended from that, so the chart has to make new ones.
    history().begin(GameState{});
    screen().refresh();
    static_cast<ui::OptionButton*>(screen().control("optdengi"))->player_click();
    EXPECT_NE(line("chdengi", "Наличные"), cash);
    EXPECT_EQ(line("chdengi", "Наличные")->points().size(), 1);
}

TEST_F(Charts, PageKeysStepThroughTheSeasonsStatements) {
    static_cast<ui::OptionButton*>(screen().control("optitogi"))->player_click();
    QWidget& window = backend.window_for(screen());
    // The page keys are sent to the window, which must be active before they can press the step
    // buttons.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto shows = [&](const std::string& season) {
        // A button's key presses it the way a click does, after its short press animation.
        return QTest::qWaitFor([&] {
            return static_cast<ui::Label*>(screen().control("lblsezon"))->caption() ==
                   "Итоги сезона: " + season;
        });
    };
    EXPECT_TRUE(shows("Лето 1999"));
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_TRUE(shows("Весна 1999"));
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_TRUE(shows("Лето 1999"));
}

// A screen reader reads each part of the statement as a table of its lines for the season shown.
TEST_F(Charts, AScreenReaderReadsTheStatementOfTheSeasonShown) {
    static_cast<ui::OptionButton*>(screen().control("optitogi"))->player_click();
    // Reads the text a screen reader would get for a frame, through Qt's accessibility interface
    // and not from the model.
    auto told = [&](const char* frame) {
        QWidget* widget = backend.window_for(screen()).widget_of(*screen().control(frame));
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description).toStdString();
    };
    // The table is a title followed by its rows, with no line break after the last, so the number
    // of line breaks equals the number of rows.
    auto rows = [](const std::string& table) { return std::count(table.begin(), table.end(), '\n'); };
    // The expected count comes from the statement's own list of lines, with totals left out, so it
    // follows when a loan line is added or removed.
    const auto loan_rows =
        std::count_if(statement_lines().begin(), statement_lines().end(),
                      [](const StatementLine& l) { return l.part == BookingPart::loan && !l.total; });
    // The summer opens with the loan of the second snapshot, 1000, and closes with that of the
    // third, 1050. One step back, the spring runs from 0 to 1000.
    std::string loan = told("frmkredit");
    EXPECT_TRUE(loan.starts_with("Итоги сезона: Лето 1999\nКредит в начале сезона: 1000\n")) << loan;
    EXPECT_TRUE(loan.ends_with("\nКредит в конце сезона: 1050")) << loan;
    EXPECT_EQ(rows(loan), loan_rows);
    EXPECT_TRUE(told("frmnalichnie").starts_with("Итоги сезона: Лето 1999\n")) << told("frmnalichnie");
    static_cast<ui::Button*>(screen().control("cmdprev"))->player_click();
    loan = told("frmkredit");
    EXPECT_TRUE(loan.starts_with("Итоги сезона: Весна 1999\nКредит в начале сезона: 0\n")) << loan;
    EXPECT_TRUE(loan.ends_with("\nКредит в конце сезона: 1000")) << loan;
    EXPECT_EQ(rows(loan), loan_rows);
    EXPECT_TRUE(told("frmbank").starts_with("Итоги сезона: Весна 1999\n")) << told("frmbank");
}

// The stake of 12 comes from the last row of kSeasons and shows in the line's name. A company
// without a stake keeps its bare name.
TEST_F(Charts, ExchangePageDrawsAHeldCompanyStrongerWithItsStake) {
    // a page is drawn when it is first shown
    EXPECT_TRUE(view("chbirja").chart()->series().isEmpty());
    static_cast<ui::OptionButton*>(screen().control("optbirja"))->player_click();
    QLineSeries* held = line("chbirja", "Microsoft (12%)");
    QLineSeries* other = line("chbirja", "IBM");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_GT(held->pen().widthF(), other->pen().widthF());
    EXPECT_EQ(held->points().at(1).y(), 4000000);
    // first in the legend, with its own marker and colour
    QChart* chart = view("chbirja").chart();
    EXPECT_EQ(chart->series().at(0), held);
    EXPECT_EQ(chart->legend()->markers(held).at(0)->shape(), QLegend::MarkerShapeCircle);
    EXPECT_EQ(chart->legend()->markers(other).at(0)->shape(), QLegend::MarkerShapeRectangle);
    EXPECT_NE(held->color().rgb(), other->color().rgb());
    // a legend entry under the pointer lets the other lines fade
    emit chart->legend()->markers(held).at(0)->hovered(true);
    EXPECT_LT(other->pen().color().alphaF(), 0.5);
    emit chart->legend()->markers(held).at(0)->hovered(false);
    EXPECT_EQ(other->pen().color().alphaF(), 1.0);
}

// Only the model's visible names are read, so the exchange page need not be opened first.
TEST_F(Charts, OnlyMyStakesHidesTheOtherCompaniesAndFollowsANewStake) {
    auto* only_mine = static_cast<ui::CheckBox*>(screen().control("chkmoi"));
    only_mine->player_click();
    EXPECT_EQ(static_cast<ui::Chart*>(screen().control("chbirja"))->visible_names(),
              std::vector<std::string>{"Microsoft (12%)"});
    // This fresh state holds a stake in IBM alone. Once it is the latest snapshot, Microsoft drops
    // out of the filtered list, because the filter goes by the stakes held now and not by those
    // held earlier.
    GameState s;
    s.companies[CompanyIndex::ibm].pr = 3;
    history().record(s);
    screen().refresh();
    EXPECT_EQ(static_cast<ui::Chart*>(screen().control("chbirja"))->visible_names(),
              std::vector<std::string>{"IBM (3%)"});
    only_mine->player_click();
    EXPECT_EQ(static_cast<ui::Chart*>(screen().control("chbirja"))->visible_names().size(), 10U);
}

// A spreadsheet's reading of the table: the byte-order mark, then rows ended by CR LF of cells apart by
// ";", a quoted cell keeping its separators and doubled quotes.
std::vector<std::vector<std::string>> read_spreadsheet(const std::string& bytes) {
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    // Reading starts with one open row, and each CR LF closes the current row and opens the next.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    // Starts at 3 to pass over the three bytes of the byte-order mark.
    for (std::size_t i = 3; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // This case must come before the plain quote below, or the first of two doubled quotes
        // would end the cell. The bytes "a""b" are read as the cell a"b.
        if (quoted && c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
            cell += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            // The exchange hands the finished cell to the row and leaves an empty one behind, so
            // two separators in a row give an empty cell.
            rows.back().push_back(std::exchange(cell, {}));
        } else if (!quoted && c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            rows.back().push_back(std::exchange(cell, {}));
            rows.emplace_back();
            ++i;
        } else {
            // A line feed within quotes is part of the cell, while one outside them breaks the
            // rule that rows end with CR LF.
            EXPECT_FALSE(!quoted && c == '\n') << "a bare LF at byte " << i;
            cell += c;
        }
    }
    // After the final CR LF an empty row is left open. Anything in it means the file stopped in
    // the middle of a row; otherwise it is dropped, so that it does not count as a season.
    EXPECT_TRUE(rows.back().empty() && cell.empty()) << "the last row ends with CR LF";
    rows.pop_back();
    return rows;
}

// Saves through the button as a player would, then compares each finished season's row with the
// history and with the statement worked out from it.
TEST_F(Charts, TheTableReadsBackAsTheHistoryAndItsStatements) {
    QTemporaryDir dir;
    chooser.path = dir.filePath("grafiki").toStdString();
    static_cast<ui::Button*>(screen().control("cmdsave"))->player_click();
    // The saved name is the chosen one with ".csv" added. Binary mode keeps the CR LF pairs as
    // they are on every platform.
    std::ifstream file(chooser.path + ".csv", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const auto rows = read_spreadsheet(bytes.str());
    const Snapshots& snaps = history().snapshots();
    // One header and one row for each finished season: three snapshots give a header and two rows,
    // so the sizes are equal.
    ASSERT_EQ(rows.size(), snaps.size());
    const std::vector<std::string>& header = rows[0];
    auto column = [&header](const std::string& caption) {
        const auto at = std::find(header.begin(), header.end(), caption);
        // A caption that appeared twice would make the lookup ambiguous, so each must head exactly
        // one column.
        EXPECT_EQ(std::count(header.begin(), header.end(), caption), 1) << caption;
        return static_cast<std::size_t>(at - header.begin());
    };
    // Row i holds the figures of snapshot i, the end of the season, but is named from snapshot i -
    // 1, which was taken as that season began. Snapshot 0 closes no season and has no row.
    for (std::size_t i = 1; i < snaps.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), header.size());
        EXPECT_EQ(row[0], season_label(snaps[i - 1]));
        for (const HistoryField& field : history_fields()) {
            if (field.kind != FieldKind::money && field.kind != FieldKind::company) continue;
            EXPECT_EQ(row[column(field.caption)], std::to_string(field.value(snaps[i]))) << field.name;
        }
        const Statement st = statement(history(), i);
        for (const StatementLine& line : statement_lines())
            EXPECT_EQ(row[column(line.caption)], std::to_string(line.amount(st))) << line.name;
    }
    // Row 2 is the summer of 1999: its cash is the third snapshot's 30000, while its opening loan
    // is the second snapshot's 1000. These fixed figures check the table without going through the
    // functions used above.
    EXPECT_EQ(rows[2][column("Наличные")], "30000");
    EXPECT_EQ(rows[2][column("Кредит в начале сезона")], "1000");
}

// With the fixture's three there are 10003 snapshots, drawn with fewer than 3000 points. The two
// spikes last one season each, at indices 3336 and 7780, so plain sampling could miss them; the
// first and last points, x = 0 and 10002, must be kept as well.
TEST_F(Charts, AVeryLongGameKeepsEveryExtremeOfALine) {
    GameState s;
    for (int i = 0; i < 10000; ++i) {
        s.nalichnie = i == 7777 ? -500000 : (i == 3333 ? 900000 : i);
        history().record(s);
    }
    screen().refresh();
    const QList<QPointF> cash = line("chdengi", "Наличные")->points();
    EXPECT_LT(cash.size(), 3000);
    EXPECT_TRUE(std::any_of(cash.begin(), cash.end(), [](const QPointF& p) { return p.y() == -500000; }));
    EXPECT_TRUE(std::any_of(cash.begin(), cash.end(), [](const QPointF& p) { return p.y() == 900000; }));
    EXPECT_EQ(cash.front().x(), 0);
    EXPECT_EQ(cash.back().x(), 10002);
}

}  // namespace

namespace {

// A form holding one chart without legend or axes, the style for which the backend makes a
// SparklineView and not a QChartView.
class Band final : public ui::Form {
  public:
    static constexpr const char* kName = "Band";
    Band() : Form(kName, "Band", {300, 120}) {
        chart = add<ui::Chart>("chart", ui::Rect{0, 0, 300, 120}, nullptr,
                               ui::ChartStyle{.legend = false, .axes = false});
        chart->set_source([] {
            return ui::ChartData{.points = {"Весна 1999", "Лето 1999"},
                                 .ticks = {},
                                 .series = {{.name = "Состояние", .values = {100, -50}}}};
        });
        // Counts the clicks, so the test can tell that one press reaches the control exactly once.
        chart->on_click = [this] { ++clicks; };
    }
    ui::Chart* chart;
    int clicks = 0;
};

TEST(SmallChart, PaintsItsLineWithoutAChartSceneAndTakesClicks) {
    ui::qt::QtBackend backend;
    ui::Program::begin(backend);
    Band& band = ui::screen<Band>();
    band.show();
    // a screen that is not resizable keeps its size
    EXPECT_EQ(backend.window_for(band).minimumSize(), backend.window_for(band).maximumSize());
    QWidget* widget = backend.window_for(band).widget_of(*band.chart);
    auto* line = dynamic_cast<ui::qt::SparklineView*>(widget);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->drawn_names(), std::vector<std::string>{"Состояние"});
    // Grabbing the widget makes it paint itself, so the drawing code runs here.
    EXPECT_FALSE(widget->grab().isNull());
    // Two pixels from the right edge the nearest point is the last one, so the readout gives the
    // summer and its -50.
    QTest::mouseMove(widget, QPoint(widget->width() - 2, widget->height() / 2));
    EXPECT_EQ(line->readout(), "Лето 1999\nСостояние: -50");
    QTest::qWait(3000);
    EXPECT_EQ(line->readout(), "Лето 1999\nСостояние: -50");
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(band.clicks, 1);
    // The program begins anew while the local backend still exists, since it is destroyed when the
    // test returns.
    ui::Program::begin(backend);
}

}  // namespace
