// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own screens on a desktop of the size the test runs on (DELTSAR_DESKTOP, WxH): where they
// open, where the keyboard goes, what the boxes belong to and what a screen reader hears.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <deque>
#include <functional>

#include "app/kapitor.h"
#include "app/sloznostigri.h"
#include "app/startup.h"
#include "game/save/save_format.h"
#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "screens/persist/savegame.h"
#include "screens/trade/bankir.h"
#include "screens/trade/birja.h"
#include "screens/trade/buyshell.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

// What a box showed, read from the box itself while it was open.
struct SeenBox {
    QString title;
    // Compared only by address with the window expected to own the box. The record outlives the
    // box, so nothing is read through this pointer later.
    QWidget* parent;
    QRect frame;
    QStringList buttons;
};

// Has to run while the box is still open, since it asks Qt for the active modal widget. With no
// box open it returns an empty record with a null parent, so a test that expects a title or an
// owner fails on the comparison instead of crashing here.
SeenBox see_open_box() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return {};
    // Texts and frame are copied out because the box is gone by the time a test looks at them. The
    // frame takes in the window manager's border and title bar where there are any.
    SeenBox seen{box->windowTitle(), box->parentWidget(), box->frameGeometry(), {}};
    for (const QPushButton* button : box->findChildren<QPushButton*>()) seen.buttons << button->text();
    return seen;
}

// Plays the modal screens by the steps queued for them, answers the input boxes and notes every box.
class Play final : public ui::Automation {
  public:
    // First in, first out: each modal screen that opens takes one step. Tests queue the step
    // before the click that opens the screen and afterwards expect the queue to be empty, which
    // proves that the expectations inside the step ran at all.
    std::deque<std::function<void(ui::Form&)>> steps;
    std::deque<std::string> answers;
    std::vector<SeenBox> boxes;

    // Stands in for the player on a modal screen: runs the next queued step on it and makes sure
    // the screen is closed before returning. A missing step or a screen left open is recorded as a
    // failure without stopping the test.
    void run_modal(ui::Form& form) override {
        if (steps.empty()) {
            ADD_FAILURE() << "no step for the modal screen " << form.name();
        } else {
            // The step leaves the queue before it runs. It may itself open another modal screen,
            // which comes back into this method and must find its own step at the front, not this
            // one again.
            const auto step = std::move(steps.front());
            steps.pop_front();
            step(form);
        }
        // Also reached when no step was queued, so an unexpected modal screen gives two failures
        // and is then hidden, which lets the test go on.
        if (form.in_modal_run()) {
            ADD_FAILURE() << "the step left " << form.name() << " open";
            form.hide();
        }
    }
    // The arguments are ignored: the title, owner and buttons are read from the real widget, so
    // the tests check what the player would see and not what the game asked for.
    void message_shown(const std::string&, const std::string&, ui::Icon) override {
        boxes.push_back(see_open_box());
    }
    // Notes the box first, so an input box counts in boxes even when no answer is left for it.
    // Answers are handed out in the order they were queued; an empty queue gives nullopt.
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        boxes.push_back(see_open_box());
        if (answers.empty()) return std::nullopt;
        const std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A child's own geometry is relative to its parent, while a top-level window's frame is in screen
// coordinates. Mapping the corner to the screen makes the two fit for intersects().
QRect global_rect(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Activation can arrive some time after the request, so this keeps handling events for up to two
// seconds instead of testing once. False means the window never came to the front in that time.
bool becomes_active(const QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

class DesktopManners : public ::testing::Test {
  protected:
    // Starts a real game for each test: the random numbers are made repeatable before anything can
    // draw one, and the answers and the step are queued before start_program(), which asks for
    // them while it runs.
    void SetUp() override {
        reset_module1();
        module1().random.make_repeatable(1);
        ui::Program::begin(backend);
        // The start raises two input boxes, one for each answer. They stay in boxes, so a test's
        // own first box is the third: the counts of 2, 3 and 4 expected further down rest on this.
        play.answers = {"Маша", "25"};
        play.steps.push_back([this](ui::Form& difficulty) { click(difficulty, "cmdgo"); });
        start_program();
        main = &backend.window_for(ui::screen<Kapitor>());
        ASSERT_TRUE(becomes_active(main));
    }
    // Ends the program while backend and play still exist; the fixture's members are destroyed
    // only after TearDown.
    void TearDown() override { ui::Program::current().end(); }

    ui::qt::FormWindow& window(ui::Form& form) { return backend.window_for(form); }
    // The name must be that of a control on the form, since the result of the lookup is
    // dereferenced at once.
    QWidget* widget(ui::Form& form, const std::string& control) {
        return window(form).widget_of(*form.control(control));
    }
    // The event goes straight to the widget, so a button of the main window can be pressed while
    // another window is the active one. The tests that open several screens in a row depend on
    // this.
    void click(ui::Form& form, const std::string& control) {
        QTest::mouseClick(widget(form, control), Qt::LeftButton);
    }
    ui::Form& kapitor() { return ui::screen<Kapitor>(); }
    // Worked out anew on each call, so it stays right after a test has moved the main window.
    QRect info_panel() { return global_rect(*widget(kapitor(), "frminfo")); }
    QRect desktop() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Declared before backend, which keeps its address: members are destroyed in reverse order, so
    // play outlives the backend.
    Play play;
    ui::qt::QtBackend backend{&play};
    // Set in SetUp. A test that starts a new game fetches it again from the backend before using
    // it further, as the old pointer need not be the new game's window.
    ui::qt::FormWindow* main = nullptr;
};

// Guards the other tests: if the screen had another size than asked for, their checks on places
// would be made on the wrong desktop. The full screen size is compared, not the area left free by
// panels; 1024 by 768 becomes "1024x768".
TEST_F(DesktopManners, RunsOnTheDesktopSizeItWasGiven) {
    const QString wanted = qEnvironmentVariable("DELTSAR_DESKTOP");
    if (wanted.isEmpty()) GTEST_SKIP() << "no desktop size given";
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QString("%1x%2").arg(size.width()).arg(size.height()), wanted);
}

TEST_F(DesktopManners, NonModalScreensOpenClearOfTheInfoPanelAndComeBackWhereLeft) {
    // All four are opened before any is measured, so each is checked with the others on the
    // desktop too.
    for (const char* opener : {"cmdbuyshell", "cmdbizja", "cmdbankir", "vmdhelp2"}) click(kapitor(), opener);
    for (const char* name : {buyshell::kName, birja::kName, bankir::kName, "help2"}) {
        const QRect frame = window(*ui::Program::current().find(name)).frameGeometry();
        EXPECT_TRUE(desktop().contains(frame)) << name << " at " << frame.x() << "," << frame.y();
        EXPECT_FALSE(frame.intersects(info_panel())) << name << " over the info panel";
        EXPECT_FALSE(frame.intersects(main->frameGeometry())) << name << " over the main window";
    }
    ui::Form& exchange = ui::screen<birja>();
    // Counted from the corner of the free area, which need not be 0,0 when a panel lies along the
    // top or left edge.
    const QPoint left_at = desktop().topLeft() + QPoint(40, 30);
    window(exchange).move(left_at);
    // Escape takes the form out of the program, as the next line checks, so the reference above
    // must not be used after this. The place has to survive without the form, and the reopened
    // screen is looked up afresh.
    QTest::keyClick(&window(exchange), Qt::Key_Escape);
    EXPECT_EQ(ui::Program::current().find(birja::kName), nullptr);
    click(kapitor(), "cmdbizja");
    // Both move() and pos() speak of the frame's corner, so the two values can be compared
    // exactly.
    EXPECT_EQ(window(ui::screen<birja>()).pos(), left_at);
}

TEST_F(DesktopManners, TheMainWindowKeepsItsPlaceAcrossARestartAndTheGameOverCentresOnIt) {
    const QPoint moved = desktop().topLeft() + QPoint(120, 60);
    main->move(moved);
    click(kapitor(), "cmdnew");
    main = &window(kapitor());
    EXPECT_EQ(main->pos(), moved);
    // The window manager's own close button on the main window is the game's "Выход".
    play.steps.push_back([this](ui::Form& over) {
        EXPECT_EQ(over.name(), "gameover");
        EXPECT_FALSE(main->isVisible());
        // The hidden main window still reports its last frame. A centre is rounded to whole
        // pixels, so one pixel off each way is allowed: an offset of (1, -1) adds up to 2 and
        // passes, (2, 1) adds up to 3 and fails.
        const QPoint off = window(over).frameGeometry().center() - main->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2);
        click(over, "cmdnew");
    });
    main->close();
    EXPECT_TRUE(play.steps.empty());
    main = &window(kapitor());
    EXPECT_EQ(main->pos(), moved);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(DesktopManners, BoxesBelongToTheScreenThatRaisedThemAndGiveTheFocusBack) {
    click(kapitor(), "cmdbuyshell");
    ui::Form& shop = ui::screen<buyshell>();
    ASSERT_TRUE(becomes_active(&window(shop)));
    widget(shop, "cmdbar")->setFocus();
    QTest::keyClick(widget(shop, "cmdbar"), Qt::Key_Return);
    // Two boxes from the start and this one. Asserted rather than expected, because the following
    // lines read the last entry.
    ASSERT_EQ(play.boxes.size(), 3u);
    EXPECT_EQ(play.boxes.back().title, "Нет рабочих");
    EXPECT_EQ(play.boxes.back().parent, &window(shop));
    EXPECT_TRUE(becomes_active(&window(shop)));
    EXPECT_EQ(QApplication::focusWidget(), widget(shop, "cmdbar"));

    click(kapitor(), "cmdbankir");
    ui::Form& bank = ui::screen<bankir>();
    ASSERT_TRUE(becomes_active(&window(bank)));
    widget(bank, "cmd1000000p")->setFocus();
    // The keypad's Enter is a different key to Qt than Return, so both are tried, one on each
    // trading screen.
    QTest::keyClick(widget(bank, "cmd1000000p"), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(play.boxes.size(), 4u);
    EXPECT_EQ(play.boxes.back().title, "Недадим");
    EXPECT_EQ(play.boxes.back().parent, &window(bank));
    // The box's title is not cut: the box is as wide as its title on a title bar.
    EXPECT_GT(play.boxes.back().frame.width(),
              QFontMetrics(QApplication::font()).horizontalAdvance("Недадим"));
    // With no active window QApplication::focusWidget() is null and the key would have no target,
    // so the wait must succeed first.
    ASSERT_TRUE(becomes_active(&window(bank)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(ui::Program::current().find(bankir::kName), nullptr);

    // A modal screen stays above its raiser, centred on it, and gives the focus back when it closes.
    play.steps.push_back([this](ui::Form& about) {
        EXPECT_EQ(window(about).windowHandle()->transientParent(), main->windowHandle());
        const QPoint off = window(about).frameGeometry().center() - main->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // The buy/sell screen is still open and may have come to the front when the bank closed. The
    // main window must be the active one beforehand for the last check, that it gets the focus
    // back, to mean anything.
    main->activateWindow();
    ASSERT_TRUE(becomes_active(main));
    click(kapitor(), "cmdabout");
    EXPECT_TRUE(becomes_active(main));
}

// The report belongs to the main screen whose button the player pressed, even while the window manager
// still calls the buy/sell screen active; it opens beside the main screen's info panel, which stays readable.
TEST_F(DesktopManners, TheReportOpensBesideTheScreenThePlayerPressedIn) {
    // Puts the main window in the middle of the desktop. On a free area of 1024 by 768 at 0,0 the
    // centre is 511,383; a window of 659 by 490 has its own centre at 329,244, so it moves to
    // 182,139.
    main->move(desktop().center() - main->rect().center());
    click(kapitor(), "cmdbuyshell");
    // Waits until the other window really is active; otherwise the press below would not test
    // which of the two screens the report is tied to.
    ASSERT_TRUE(becomes_active(&window(ui::screen<buyshell>())));
    play.steps.push_back([this](ui::Form& report) {
        EXPECT_FALSE(window(report).frameGeometry().intersects(info_panel()));
        EXPECT_TRUE(desktop().contains(window(report).frameGeometry()));
        EXPECT_EQ(window(report).windowHandle()->transientParent(), main->windowHandle());
        window(report).close();
    });
    click(kapitor(), "cmdendturn");
    EXPECT_TRUE(play.steps.empty());
    EXPECT_TRUE(becomes_active(main));
}

TEST_F(DesktopManners, TheStartAsksInRussianWithTitlesThatFit) {
    // The boxes were raised during SetUp; the test only reads what was noted. Without this check
    // an empty list would let the loop pass with nothing examined.
    ASSERT_GE(play.boxes.size(), 2u);
    for (const SeenBox& box : play.boxes) {
        EXPECT_TRUE(box.buttons.contains("Отмена")) << box.buttons.join(",").toStdString();
        EXPECT_GT(box.frame.width(), QFontMetrics(QApplication::font()).horizontalAdvance(box.title));
    }
}

TEST_F(DesktopManners, TheKeyboardStartsOnTheSeasonsEndAndEnterPressesTheFocusedButton) {
    EXPECT_EQ(QApplication::focusWidget(), widget(kapitor(), "cmdendturn"));
    EXPECT_TRUE(static_cast<QPushButton*>(widget(kapitor(), "cmdendturn"))->isDefault());
    widget(kapitor(), "cmdbuyshell")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(ui::screen<buyshell>().shown());
    // The screen just opened may hold the keyboard. The main window has to be active again before
    // QApplication::focusWidget() can name one of its buttons.
    main->activateWindow();
    ASSERT_TRUE(becomes_active(main));
    widget(kapitor(), "cmdbizja")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(ui::screen<birja>().shown());
    main->move(desktop().center() - main->rect().center());
    play.steps.push_back([this](ui::Form& report) {
        EXPECT_FALSE(window(report).frameGeometry().intersects(info_panel()));
        auto* ok = static_cast<QPushButton*>(widget(report, "cmdok"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_TRUE(becomes_active(&window(report)));
        EXPECT_EQ(QApplication::focusWidget(), ok);
        // Return must close the report, as nothing else in the step does; if it does not,
        // run_modal() reports the screen as left open.
        QTest::keyClick(ok, Qt::Key_Return);
    });
    main->activateWindow();
    ASSERT_TRUE(becomes_active(main));
    widget(kapitor(), "cmdendturn")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(play.steps.empty());
}

// Each screen with one obvious action: its button is drawn as default, holds the first focus and Enter
// presses it wherever the focus is not on another button.
TEST_F(DesktopManners, ScreensWithOneObviousActionHaveItAsDefault) {
    struct Case {
        const char* opener;
        const char* action;
    };
    for (const Case& c :
         std::vector<Case>{{"cmdabout", "cmdexit"}, {"cmdkazino", "cmdpay"}, {"cmdzdorovie", "cmdok"}}) {
        play.steps.push_back([this, c](ui::Form& screen) {
            auto* action = static_cast<QPushButton*>(widget(screen, c.action));
            EXPECT_TRUE(action->isDefault()) << c.opener;
            // Asks the window for its own focus widget, which is known even if the window is not
            // the active one.
            EXPECT_EQ(window(screen).focusWidget(), action) << c.opener;
            window(screen).close();
        });
        static_cast<ui::Button*>(kapitor().control(c.opener))->player_click();
        EXPECT_TRUE(play.steps.empty()) << c.opener;
        // A step that was not used would otherwise be taken by the next screen, with the wrong
        // button's name.
        play.steps.clear();
    }
}

// What a screen shows in its fields and what the game holds: a deal changes one or the other.
std::string deals_seen(const QWidget& window) {
    std::string seen = save_file_text(game());
    // The line break after each field keeps neighbours apart: "12" and "3" must not read the same
    // as "1" and "23". Every line edit of the window counts, not only those with amounts.
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        seen += field->text().toStdString() + "\n";
    return seen;
}

// The focused widget is asked for again before each key, since a key may move the focus. A failed
// wait leaves only this helper: the caller goes on with its own checks.
void press_on_opening(QWidget& window, const std::vector<Qt::Key>& keys) {
    ASSERT_TRUE(becomes_active(&window));
    for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
}

TEST_F(DesktopManners, EnterAndSpaceOnOpeningBuySellBetAndSaveNothing) {
    for (const char* opener : {"cmdbuyshell", "cmdbizja", "cmdbankir"}) {
        click(kapitor(), opener);
        QWidget& screen = *QApplication::activeWindow();
        const std::string before = deals_seen(screen);
        press_on_opening(screen, {Qt::Key_Return, Qt::Key_Space});
        EXPECT_EQ(deals_seen(screen), before) << opener;
        // Still the two boxes of the start: the keys must not raise a message either, even one
        // that refuses a deal.
        EXPECT_EQ(play.boxes.size(), 2u) << opener;
        QTest::keyClick(&screen, Qt::Key_Escape);
    }
    // Paying at the entrance leads on to the casino, so both steps must be queued beforehand and
    // in this order.
    play.steps.push_back([this](ui::Form& entrance) { click(entrance, "cmdpay"); });
    play.steps.push_back([this](ui::Form& casino) {
        const std::string before = deals_seen(window(casino));
        press_on_opening(window(casino), {Qt::Key_Return, Qt::Key_Space});
        EXPECT_EQ(deals_seen(window(casino)), before);
        click(casino, "cmdexit");
    });
    click(kapitor(), "cmdkazino");
    play.steps.push_back([this](ui::Form& dialog) {
        EXPECT_EQ(window(dialog).focusWidget(), widget(dialog, "txtsavegame"));
        // The name field is still empty, so Return must raise a box instead of saving. The Space
        // that follows must leave the dialog open, and the step then closes it itself.
        press_on_opening(window(dialog), {Qt::Key_Return});
        EXPECT_EQ(play.boxes.back().title, "Нет имени");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(dialog.shown());
        window(dialog).close();
    });
    click(kapitor(), "cmdsave");
    EXPECT_TRUE(play.steps.empty());
}

TEST_F(DesktopManners, TheArrowKeysChangeTheDifficultyAtOnce) {
    play.steps.push_back([this](ui::Form& difficulty) {
        // Right has to change the choice without a further key to confirm it, and Return has to
        // close the screen. The step does not close it otherwise, so a Return that did nothing
        // would show as a screen left open.
        press_on_opening(window(difficulty), {Qt::Key_Right, Qt::Key_Return});
    });
    ui::screen<sloznostigri>().show_modal();
    EXPECT_TRUE(play.steps.empty());
    EXPECT_EQ(game().sloznost, 2);
}

TEST_F(DesktopManners, AKeyboardPlayerReadsTheHintOfTheFocusedControl) {
    for (const char* name : {"cmdbuyshell", "cmdsave", "cmdendturn"}) {
        const ui::Control& control = *kapitor().control(name);
        widget(kapitor(), name)->setFocus(Qt::TabFocusReason);
        // The same hint must reach the player three ways: in the help line on focus, as the
        // mouse's tool tip and as the description a screen reader speaks.
        EXPECT_EQ(static_cast<QLineEdit*>(widget(kapitor(), "txthelp"))->text().toStdString(),
                  control.hint());
        EXPECT_EQ(widget(kapitor(), name)->toolTip().toStdString(), control.hint());
        EXPECT_EQ(widget(kapitor(), name)->accessibleDescription().toStdString(), control.hint());
    }
}

// Tab onto a control without a hint empties the line; what the game wrote there stays while the main window
// comes and goes and until the player acts.
TEST_F(DesktopManners, TheHintLineTellsOfNoControlLeftAndKeepsTheGamesNote) {
    auto* line = static_cast<QLineEdit*>(widget(kapitor(), "txthelp"));
    widget(kapitor(), "cmdexit")->setFocus(Qt::TabFocusReason);
    widget(kapitor(), "cmdabout")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(line->text(), "");
    widget(kapitor(), "cmdendturn")->setFocus(Qt::TabFocusReason);
    // Written after the focus has settled on the button, so it replaces that button's hint; in the
    // other order the hint would overwrite the note.
    static_cast<Kapitor&>(kapitor()).txthelp->set_text("Автосохранённых игр нет: начата новая игра");
    click(kapitor(), "cmdbuyshell");
    ASSERT_TRUE(becomes_active(&window(ui::screen<buyshell>())));
    // Coming to the front again hands the focus back to a control of this window. That must not be
    // taken for the player's own move, or its hint would replace the note.
    main->activateWindow();
    ASSERT_TRUE(becomes_active(main));
    EXPECT_EQ(line->text(), "Автосохранённых игр нет: начата новая игра");
}

// The main screen's keys, wherever its focus is; each opens its screen as its button does.
TEST_F(DesktopManners, TheMainScreensKeysWorkWhereverItsFocusIs) {
    struct Key {
        QKeySequence keys;
        const char* screen;
    };
    const std::vector<Key> keys{{QKeySequence("F1"), "help2"},        {QKeySequence("F2"), "buyshell"},
                                {QKeySequence("F3"), "birja"},        {QKeySequence("F4"), "bankir"},
                                {QKeySequence("F5"), "grafiki"},      {QKeySequence("Ctrl+S"), "savegame"},
                                {QKeySequence("Ctrl+O"), "savegame"}, {QKeySequence("Ctrl+Return"), "et"}};
    for (const Key& key : keys) {
        main->activateWindow();
        ASSERT_TRUE(becomes_active(main));
        // A text field handles some keys itself, which makes it a hard place for the shortcuts to
        // work from.
        widget(kapitor(), "txtnalichnie")->setFocus(Qt::TabFocusReason);
        std::string modal;
        // Queued for every key, as the table does not say which screens are modal. A modal one
        // leaves its name in modal and is hidden; any other is looked for in the program and must
        // be shown there.
        play.steps.push_back([&modal](ui::Form& form) {
            modal = form.name();
            form.hide();
        });
        QTest::keySequence(main, key.keys);
        const ui::Form* opened = ui::Program::current().find(key.screen);
        const bool shown = modal == key.screen || (opened && opened->shown());
        EXPECT_TRUE(shown) << key.keys.toString().toStdString();
        // No modal screen came, so the step is still queued. It must go now: it would be taken for
        // the next key's screen, and it refers to a string that ends with this turn of the loop.
        if (modal.empty()) play.steps.pop_back();
    }
    // Opening the screens is not enough: after all eight keys the game itself must stand at 1999
    // and "Лето".
    EXPECT_EQ(game().god, 1999);
    EXPECT_EQ(game().vremia, "Лето");
}

TEST_F(DesktopManners, TheLoadDialogLoadsByKeyboard) {
    play.steps.push_back([this](ui::Form& dialog) {
        static_cast<ui::DirList*>(dialog.control("Dirsave"))
            ->set_path(DELTSAR_SOURCE_DIR "/tests/scenarios/persist/files");
        auto* files = static_cast<QListWidget*>(widget(dialog, "filesave"));
        const auto* name = static_cast<QLineEdit*>(widget(dialog, "txtsavegame"));
        ASSERT_TRUE(becomes_active(&window(dialog)));
        EXPECT_EQ(QApplication::focusWidget(), files);
        // The arrow keys choose a file as a click does: the current row fills the name field.
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Down}) {
            QTest::keyClick(files, key);
            EXPECT_EQ(name->text(), files->currentItem()->text());
        }
        while (name->text() != "rukopis.dlr" && files->currentRow() > 0) QTest::keyClick(files, Qt::Key_Up);
        // Home and Down leave the second row current, and the loop above only goes up, so it finds
        // the file only if that is first or second in the folder's list. A file added to the
        // folder that sorts earlier can break this.
        QTest::keyClick(files, Qt::Key_Return);
    });
    click(kapitor(), "cmdload");
    EXPECT_TRUE(play.steps.empty());
    EXPECT_EQ(ui::Program::current().find(savegame::kName), nullptr);
    EXPECT_TRUE(game().run.putload.ends_with("rukopis.dlr")) << game().run.putload;
}

TEST_F(DesktopManners, TheSaveDialogSavesOnEnterAfterTheName) {
    const QTemporaryDir dir;
    play.steps.push_back([this, &dir](ui::Form& dialog) {
        // A temporary folder, so the test writes nothing among the player's saves and can list
        // exactly what the dialog made.
        static_cast<ui::DirList*>(dialog.control("Dirsave"))->set_path(dir.path().toStdString());
        QWidget* name = widget(dialog, "txtsavegame");
        name->setFocus();
        QTest::keyClicks(name, "rukopis");
        QTest::keyClick(name, Qt::Key_Return);
    });
    click(kapitor(), "cmdsave");
    EXPECT_TRUE(play.steps.empty());
    EXPECT_EQ(ui::Program::current().find(savegame::kName), nullptr);
    // The name was typed without an extension, so the dialog has to add it. The folder's list
    // comes sorted by name, which fixes the order here, and a further file would fail the
    // comparison.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"rukopis.dlr", "rukopis.dlr.history"}));
}

TEST_F(DesktopManners, TitlesAreTheCaptionsAndWindowsAreWindowsToAScreenReader) {
    for (const char* opener : {"cmdbuyshell", "cmdbizja", "cmdbankir", "vmdhelp2"}) click(kapitor(), opener);
    for (ui::Form* form : ui::Program::current().forms()) {
        // Unlike window_for(), this may give null, for a form that has no window. Such forms and
        // hidden windows are passed over.
        ui::qt::FormWindow* shown = backend.window_of(*form);
        if (!shown || !shown->isVisible()) continue;
        EXPECT_EQ(shown->windowTitle().toStdString(), form->caption());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->role(), QAccessible::Window) << form->name();
    }
    // A modal screen must announce itself as a dialog, unlike the companions above, which are
    // plain windows.
    play.steps.push_back([this](ui::Form& about) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&window(about))->role(), QAccessible::Dialog);
        window(about).close();
    });
    click(kapitor(), "cmdabout");
}

// Every button says what it does, no two alike on one screen, whatever its caption shows.
TEST_F(DesktopManners, ButtonsAreNamedForWhatTheyDo) {
    struct Named {
        ui::Form* form;
        const char* control;
        const char* name;
    };
    // The casino's controls are looked at without opening it as a modal screen, so no step is
    // queued for it.
    ui::Form* casino = &ui::screen<kazino>();
    for (const Named& n : std::vector<Named>{{&ui::screen<bankir>(), "cmd1000m", "Вернуть 1000"},
                                             {&ui::screen<bankir>(), "cmd1000vp", "Вложить 1000"},
                                             {&ui::screen<birja>(), "cmdmicrosoftm", "Продать 1% Microsoft"},
                                             {casino, "cmds7", "Ставка на 7"},
                                             {casino, "Command1", "Купить 5 фишек за 20000$"},
                                             {casino, "cmdgo", "Крутить рулетку"},
                                             {casino, "cmdgoloh", "Дёрнуть рычаг лохотрона"}}) {
        EXPECT_EQ(widget(*n.form, n.control)->accessibleName().toStdString(), n.name);
    }
    for (ui::Form* form : std::vector<ui::Form*>{&kapitor(), &ui::screen<bankir>(), &ui::screen<birja>(),
                                                 casino, &ui::screen<buyshell>()}) {
        // Started afresh for each form: two screens may use the same name, one screen may not.
        QStringList names;
        for (QWidget* control : window(*form).findChildren<QWidget*>()) {
            // Leaves out what Tab cannot reach, such as labels. The flag is tested as a bit
            // because Qt's stronger focus policies contain it as well. Fields and lists are held
            // to the rule too, not only buttons.
            if (!(control->focusPolicy() & Qt::TabFocus)) continue;
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << form->name() << ": " << qPrintable(control->objectName());
            EXPECT_FALSE(names.contains(control->accessibleName()))
                << form->name() << ": " << control->accessibleName().toStdString();
            names << control->accessibleName();
        }
        // Not every screen has a help line; control() gives null for a name the form lacks.
        if (form->control("txthelp")) {
            EXPECT_EQ(widget(*form, "txthelp")->accessibleName(), "Подсказка") << form->name();
        }
    }
}

}  // namespace
