// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>

#include "base/say.h"
#include "game/history.h"
#include "screens/info/grafiki.h"
#include "screens/module1.h"
#include "tests/unit/test_support.h"
#include "ui/chart.h"
#include "ui/program.h"
#include "ui/qt/catalogue.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/sparkline_view.h"

namespace {

// `seasons` seasons from the spring of 1999 on.
void play_seasons(int seasons) {
    GameState s;
    for (int i = 0; i < seasons; ++i) {
        s.god = static_cast<i16>(1999 + i / 4);
        s.sezon = static_cast<i16>(i % 4 + 1);
        s.nalichnie = 100000 + 1000 * i;
        if (i == 0)
            history().begin(s);
        else
            history().record(s);
    }
}

// The texts under the season axis as the chart shows them.
std::vector<QString> season_axis_texts(QChartView& view) {
    const QRectF plot = view.chart()->plotArea();
    std::vector<QString> texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->sceneBoundingRect().top() >= plot.bottom())
            texts.push_back(text->toPlainText());
    }
    return texts;
}

struct Case {
    bool english;
    int seasons;
    int extra_width;
};

class SeasonAxis : public ::testing::TestWithParam<Case> {
  protected:
    void TearDown() override {
        ui::Program::begin(backend);
        words::use_catalogue(nullptr);
    }
    NoPlayer onlooker;
    ui::qt::QtBackend backend{&onlooker};
};

// The latest season's name stands whole under the axis's end, and no label is cut, whatever the language, the
// game's length and the window's width.
TEST_P(SeasonAxis, ShowsTheLatestSeasonWholeAndCutsNoLabel) {
    const Case& c = GetParam();
    if (c.english) ui::qt::use_english_texts();
    reset_module1();
    ui::Program::begin(backend);
    play_seasons(c.seasons);
    open_grafiki();
    grafiki& screen = ui::screen<grafiki>();
    QWidget& window = backend.window_for(screen);
    window.resize(window.size() + QSize(c.extra_width, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    auto* view = qobject_cast<QChartView*>(window.findChild<QWidget*>("chdengi"));
    ASSERT_NE(view, nullptr);
    const auto* chart = static_cast<ui::Chart*>(screen.control("chdengi"));
    const std::vector<QString> texts = season_axis_texts(*view);
    const QString latest = QString::fromStdString(chart->points().back());
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), latest) != texts.end())
        << latest.toStdString() << " not in "
        << QStringList(texts.begin(), texts.end()).join(", ").toStdString();
    for (const QString& text : texts) EXPECT_FALSE(text.endsWith("...")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesLengthsAndWidths, SeasonAxis,
                         ::testing::Values(Case{false, 3, 0}, Case{false, 41, 0}, Case{false, 4001, 0},
                                           Case{false, 401, 900}, Case{true, 3, 0}, Case{true, 41, 0},
                                           Case{true, 401, 900}, Case{true, 4001, 0}));

class Flat final : public ui::Form {
  public:
    static constexpr const char* kName = "Flat";
    Flat() : Form(kName, "Flat", {300, 120}) {
        chart = add<ui::Chart>("chart", ui::Rect{0, 0, 300, 120}, nullptr,
                               ui::ChartStyle{.legend = false, .axes = false});
    }
    ui::Chart* chart;
};

// A fortune that has not moved is one figure, the latest, with no bounds made up around it; one that has
// moved shows its highest and lowest as well.
TEST(SmallChartFigures, AFlatLineShowsItsOneFigureAndAMovingOneItsBounds) {
    struct Line {
        std::vector<double> values;
        std::vector<QString> figures;
    };
    const std::string thin = "\u2009";
    const std::vector<Line> lines{
        {{10000000, 10000000}, {"10 млн"}},
        {{-500, -500, -500}, {"-500"}},
        {{100, -50}, {"100", "-50", "-50"}},
    };
    ui::qt::QtBackend backend;
    ui::Program::begin(backend);
    for (const Line& line : lines) {
        Flat& flat = ui::screen<Flat>();
        flat.chart->set_source([&line] {
            return ui::ChartData{.points = std::vector<std::string>(line.values.size(), "Весна 1999"),
                                 .ticks = {},
                                 .series = {{.name = "Состояние", .values = line.values}}};
        });
        flat.show();
        auto* view = dynamic_cast<ui::qt::SparklineView*>(backend.window_for(flat).widget_of(*flat.chart));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->figures(), line.figures);
        flat.discard();
    }
    ui::Program::begin(backend);
}

}  // namespace

namespace {

class KeptCharts : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        ui::Program::begin(backend);
    }
    void TearDown() override { ui::Program::begin(backend); }
    QChartView& view() {
        QWidget& window = backend.window_for(ui::screen<grafiki>());
        return *qobject_cast<QChartView*>(window.findChild<QWidget*>("chdengi"));
    }
    // Opens the charts, drawn, and gives the money chart's view.
    QChartView& open() {
        open_grafiki();
        QCoreApplication::processEvents();
        return view();
    }
    void close() {
        static_cast<ui::Button*>(ui::screen<grafiki>().control("cmdexit"))->player_click();
        QCoreApplication::processEvents();
    }
    NoPlayer player;
    ui::qt::QtBackend backend{&player};
};

// The latest season as the open charts screen names it.
QString latest_season() {
    return QString::fromStdString(
        static_cast<ui::Chart*>(ui::screen<grafiki>().control("chdengi"))->points().back());
}

// The charts screen's window waits for its next opening; its lines go on from what they drew, or are drawn
// anew for another game, and the new screen's chart is the one they answer to.
TEST_F(KeptCharts, AReopenedScreenKeepsItsWindowAndDrawsTheHistoryAsItIsNow) {
    play_seasons(5);
    QChartView* first = &open();
    close();
    GameState s;
    s.god = 2000;
    s.sezon = 2;
    s.nalichnie = 777;
    history().record(s);
    QChartView& again = open();
    EXPECT_EQ(&again, first);
    std::vector<QString> texts = season_axis_texts(again);
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), latest_season()) != texts.end())
        << latest_season().toStdString();
    auto* cash = static_cast<QLineSeries*>(again.chart()->series().at(2));
    ASSERT_EQ(cash->points().size(), 6);
    EXPECT_EQ(cash->points().back().y(), 777);
    // the legend answers to the new screen's chart
    emit again.chart()->legend()->markers(cash).at(0)->clicked();
    EXPECT_FALSE(static_cast<ui::Chart*>(ui::screen<grafiki>().control("chdengi"))->series().at(2).visible);
    EXPECT_FALSE(cash->isVisible());
    // another game, shorter than the lines drawn: drawn anew, with all its lines on
    close();
    play_seasons(1);
    QChartView& other = open();
    EXPECT_EQ(season_axis_texts(other), std::vector<QString>{latest_season()});
    cash = static_cast<QLineSeries*>(other.chart()->series().at(2));
    EXPECT_EQ(cash->points().size(), 1);
    EXPECT_TRUE(cash->isVisible());
}

}  // namespace
