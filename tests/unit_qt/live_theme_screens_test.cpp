// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop that switches between day and night while every screen of the game is open: each screen then
// looks exactly as it does in a game started in that palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <deque>
#include <functional>
#include <map>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

using Pictures = std::map<std::string, QImage>;

// The two-colour constructor takes button and window colours and works the other roles out from
// them. The two text roles are then set for all colour groups, so disabled text takes the same
// light colours.
QPalette night() {
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}

// Plays the game's modal screens and boxes: each is handed to `seen` while it is open, then closed.
class Play final : public ui::Automation {
  public:
    // Handlers for the next modal screens, taken from the front, one for each run. A screen that
    // has a handler skips `seen` and the automatic closing, so its handler must close it.
    std::deque<std::function<void(ui::Form&)>> steps;
    std::deque<std::string> answers;
    std::function<void(const std::string& name, QWidget& window)> seen;
    ui::qt::QtBackend* backend = nullptr;

    void press(ui::Form& form, const std::string& control) {
        QTest::mouseClick(backend->window_for(form).widget_of(*form.control(control)), Qt::LeftButton);
    }

    // Stands in for the player during a modal run; the form has to be hidden by the time this
    // returns, or its run would go on.
    void run_modal(ui::Form& form) override {
        if (!steps.empty()) {
            // Taken off the queue before it is called, so a modal screen opened from within the
            // step gets the next step and not this one again.
            const auto step = std::move(steps.front());
            steps.pop_front();
            return step(form);
        }
        if (seen) seen(form.name(), backend->window_for(form));
        // The casino's entrance leads on into the casino itself.
        if (seen && form.name() == "payvhod") press(form, "cmdpay");
        // The press above may already have closed the entrance, so only a form still in its modal
        // run is hidden.
        if (form.in_modal_run()) form.hide();
    }
    // The text becomes part of the picture's name, so boxes with different words are kept apart,
    // while a box repeated with the same words replaces its earlier picture.
    void message_shown(const std::string& text, const std::string&, ui::Icon) override {
        if (seen && QApplication::activeModalWidget())
            seen("box " + text, *QApplication::activeModalWidget());
    }
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        if (seen && QApplication::activeModalWidget())
            seen("input " + prompt, *QApplication::activeModalWidget());
        // With no answers left the question counts as cancelled.
        if (answers.empty()) return std::nullopt;
        const std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

constexpr const char* kCompanions[] = {"cmdbuyshell", "cmdbizja", "cmdbankir", "cmdgrafiki", "vmdhelp2"};
// The main screen's buttons that open a modal screen or a box; the season's end last, as it moves the game
// on.
constexpr const char* kModalOpeners[] = {"cmdkazino",       "cmdhospital", "cmdzdorovie", "cmdobshestvo",
                                         "cmdnormakredita", "cmdup",       "cmdabout",    "cmdsave",
                                         "cmdload",         "cmdendturn"};

// Posted events go out first, so that updates still queued after a palette switch reach the widget
// before it is drawn. The grab renders the widget itself, so other windows lying over it don't
// show in the picture.
QImage picture_of(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    return window.grab().toImage();
}

using Look = std::function<void(const std::string& name, QWidget& window)>;

class LiveThemeScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        day_ = QApplication::palette();
        play.backend = &backend;
    }
    // The palette belongs to the whole application and would otherwise carry over into later
    // tests.
    void TearDown() override { QApplication::setPalette(day_); }

    // Plays one game: `look` sees the difficulty screen, the companions all open beside the main screen,
    // and then each modal screen and box as it opens.
    void play_game(const Look& look) {
        reset_module1();
        // Each game draws the same random numbers, so pictures from different games can differ by
        // palette alone.
        module1().random.make_repeatable(1);
        ui::Program::begin(backend);
        play.answers = {"Маша", "25"};
        // The difficulty screen goes through a step because it must be left by its own button for
        // the game to start, not merely hidden. `look` is called here by hand, as steps bypass
        // `seen`.
        play.steps.push_back([&](ui::Form& difficulty) {
            look(difficulty.name(), backend.window_for(difficulty));
            play.press(difficulty, "cmdgo");
        });
        play.seen = look;
        start_program();
        // Switched off while the companions open: they are looked at together in the loop below,
        // once all of them stand beside the main screen.
        play.seen = nullptr;
        for (const char* opener : kCompanions) play.press(ui::screen<Kapitor>(), opener);
        for (ui::Form* form : ui::Program::current().forms())
            if (form->shown()) look(form->name(), backend.window_for(*form));
        play.seen = look;
        for (const char* opener : kModalOpeners) play.press(ui::screen<Kapitor>(), opener);
        play.seen = nullptr;
        ui::Program::current().end();
    }
    Pictures pictures_of_a_game_started_in(const QPalette& palette) {
        QApplication::setPalette(palette);
        Pictures pictures;
        play_game([&](const std::string& name, QWidget& window) { pictures[name] = picture_of(window); });
        return pictures;
    }

    QPalette day_;
    Play play;
    // Declared after `play`, whose address it takes, so `play` is built first and outlives it;
    // SetUp ties the pointer back the other way.
    ui::qt::QtBackend backend{&play};
};

void expect_same(const Pictures& switched, const Pictures& started, const char* palette) {
    // The sizes are compared first: with equal counts, finding each switched name among the
    // started ones proves both sets hold the same screens. A failed ASSERT leaves only this
    // function, and the test goes on to its next comparison.
    ASSERT_EQ(switched.size(), started.size()) << palette;
    for (const auto& [name, picture] : switched) {
        const QImage& wanted = started.at(name);
        EXPECT_TRUE(picture == wanted) << name << " after the switch to " << palette;
    }
}

TEST_F(LiveThemeScreens, EveryOpenScreenLooksAsInAGameStartedInTheNewPalette) {
    const Pictures day_started = pictures_of_a_game_started_in(day_);
    const Pictures night_started = pictures_of_a_game_started_in(night());
    Pictures night_switched;
    Pictures day_switched;
    // The game before this one left the night palette set.
    QApplication::setPalette(day_);
    // Each screen opens by day, is switched to night for one picture and back to day for another.
    // Ending on day means the next screen also opens in the day palette and meets the switch while
    // open.
    play_game([&](const std::string& name, QWidget& window) {
        QApplication::setPalette(night());
        night_switched[name] = picture_of(window);
        QApplication::setPalette(day_);
        day_switched[name] = picture_of(window);
    });
    // The comparisons alone would pass if a screen opened in none of the games, so the expected
    // names are checked too. Checking one set is enough, since the comparisons below require the
    // others to hold the same names.
    for (const char* screen : {"sloznostigri", "Kapitor", "buyshell", "birja", "bankir", "grafiki", "help2",
                               "payvhod", "kazino", "zdorov", "about", "savegame", "et"})
        EXPECT_TRUE(day_started.contains(screen)) << screen << " was never open";
    expect_same(night_switched, night_started, "night");
    expect_same(day_switched, day_started, "day");
}

}  // namespace
