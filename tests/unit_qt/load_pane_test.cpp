// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/game_files.h"
#include "screens/persist/player_folders.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace fs = std::filesystem;

namespace {

// Answers the start's questions and the difficulty screen, then plays the load dialog by `in_dialog`.
class Player final : public ui::Automation {
  public:
    // A step for one dialog only: the test sets it before pressing the load button, and run_modal
    // empties it on use.
    std::function<void(ui::Form&)> in_dialog;
    // The difficulty screen is passed by its own button; any other modal screen takes the waiting
    // step, and fails the test if there is none.
    void run_modal(ui::Form& form) override {
        if (form.name() == "sloznostigri") {
            static_cast<ui::Button*>(form.control("cmdgo"))->player_click();
            return;
        }
        ASSERT_TRUE(in_dialog);
        // Emptied before it is called, so a second modal screen would find no step and fail
        // instead of running this one again. It also lets the test see afterwards that the dialog
        // did open.
        std::exchange(in_dialog, nullptr)(form);
        form.discard();
    }
    void message_shown(const std::string& text, const std::string&, ui::Icon) override {
        ADD_FAILURE() << "a box: " << text;
    }
    std::optional<std::string> answer_input(const std::string&, const std::string& title,
                                            const std::string&) override {
        // The title tells the question about age from the one about the name. Both answers appear
        // again in what the pane is expected to show.
        return title == "Возраст" ? "31" : "Маша";
    }
};

// The first regular save file under `folder`, at any depth.
std::optional<fs::path> first_save_under(const fs::path& folder) {
    // The order of a directory walk is unspecified, so the result is certain only where the folder
    // holds a single save. The iterator throws if the folder does not exist.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".dlr") return entry.path();
    return std::nullopt;
}

// Starts a whole game for each test, with Player answering its questions, and offers helpers that
// work the load dialog: pick chooses a file and shown reads a control.
class LoadPane : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        ui::Program::begin(backend);
        // Comes last, since it needs the fresh state and the running program; the start's
        // questions and the difficulty screen are played inside this call.
        start_program();
    }
    void TearDown() override { ui::Program::current().end(); }

    // What the dialog's control shows, read from its widget.
    QString shown(ui::Form& dialog, const std::string& control) {
        // Reads the Qt widget and not the model, so the test sees what a player would. The casts
        // try each kind of text widget in turn, and any other kind fails the test.
        QWidget* widget = backend.window_for(dialog).widget_of(*dialog.control(control));
        if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        ADD_FAILURE() << control << " shows no text";
        return {};
    }
    // The player opens a folder and clicks a file of it.
    void pick(ui::Form& dialog, const fs::path& file) {
        // The folder is set through the model, while the file is chosen by a real mouse click on
        // its row.
        static_cast<ui::DirList*>(dialog.control("Dirsave"))->set_path(file.parent_path().string());
        auto& files =
            *static_cast<QListWidget*>(backend.window_for(dialog).widget_of(*dialog.control("filesave")));
        const auto rows = files.findItems(QString::fromStdString(file.filename().string()), Qt::MatchExactly);
        // The name must match one row exactly; this also guards the front() below.
        ASSERT_EQ(rows.size(), 1);
        // visualItemRect counts in the viewport's coordinates, so the click goes to the viewport
        // and not to the list.
        QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::NoModifier,
                          files.visualItemRect(rows.front()).center());
    }

    // Declared before backend, which holds its address, and so destroyed after it.
    Player player;
    ui::qt::QtBackend backend{&player};
};

// The pane tells the game in the file the player picked, before anything is loaded: a save, an autosave,
// a file that is no save, and a name the folder shown does not hold.
TEST_F(LoadPane, TellsTheGameInTheFileBeforeItIsLoaded) {
    const QTemporaryDir data;
    const QByteArray kept_data = qgetenv("XDG_DATA_HOME");
    // Set before autosave() runs, so that the autosave goes to a temporary folder; the former
    // value is put back at the end.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    GameState& s = game();
    s.sloznost = 3;
    s.god = 2004;
    s.sezon = 2;
    s.vremia = "Лето";
    // The pane is expected to show 5000 + 1000 = 6000 as txtsostoianie and 6000 - 700 = 5300, with
    // the loan taken off, as txtkapital.
    s.nalichnie = 5000;
    s.bank = 1000;
    s.kredit = 700;
    const QTemporaryDir dir;
    const fs::path save = fs::path(dir.path().toStdString()) / "igra.dlr";
    const fs::path damaged = fs::path(dir.path().toStdString()) / "povrezhden.dlr";
    // A true result means that writing failed.
    ASSERT_FALSE(write_game_files(save.string(), s));
    std::ofstream(damaged) << "ne igra\n";
    // Has to come after the state is filled in and before nalichnie is changed below, as the
    // autosave is expected to show 6000 too.
    autosave();
    const auto autosaved = first_save_under(autosave_folder());
    ASSERT_TRUE(autosaved);
    s.nalichnie = 1;  // the game in memory is not what the pane reads

    player.in_dialog = [&](ui::Form& dialog) {
        pick(dialog, save);
        EXPECT_EQ(shown(dialog, "txtimia"), "Маша");
        EXPECT_EQ(shown(dialog, "txtvozrast"), "31");
        EXPECT_EQ(shown(dialog, "txtsloznost"), "Трудно");
        EXPECT_EQ(shown(dialog, "txtvremia"), "Лето 2004");
        EXPECT_EQ(shown(dialog, "txtsostoianie"), "6000");
        EXPECT_EQ(shown(dialog, "txtkapital"), "5300");
        // Only the form of the date and time is checked, since the moment of saving differs from
        // run to run.
        EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d$)")
                        .match(shown(dialog, "txtzapisana"))
                        .hasMatch())
            << shown(dialog, "txtzapisana").toStdString();
        EXPECT_EQ(shown(dialog, "lblfail"), "");

        // Another folder keeps the name, as the dialog's rules have it; the pane says it is not there.
        static_cast<ui::DirList*>(dialog.control("Dirsave"))
            ->set_path(damaged.parent_path().parent_path().string());
        EXPECT_EQ(shown(dialog, "txtsavegame"), "igra.dlr");
        EXPECT_EQ(shown(dialog, "txtimia"), "");
        EXPECT_TRUE(shown(dialog, "lblfail").startsWith("Файла igra.dlr нет в папке"))
            << shown(dialog, "lblfail").toStdString();

        pick(dialog, damaged);
        // The details of the save picked earlier must be gone, not left beside the message.
        EXPECT_EQ(shown(dialog, "txtimia"), "");
        EXPECT_TRUE(shown(dialog, "lblfail").startsWith("Это не записанная игра: "))
            << shown(dialog, "lblfail").toStdString();

        pick(dialog, *autosaved);
        EXPECT_EQ(shown(dialog, "txtimia"), "Маша");
        EXPECT_EQ(shown(dialog, "txtvremia"), "Лето 2004");
        EXPECT_EQ(shown(dialog, "txtsostoianie"), "6000");
        EXPECT_EQ(shown(dialog, "lblfail"), "Автосохранение: загрузка продолжит ту же игру");
        // Still the value set before the dialog opened, so looking at three files has loaded none
        // of them.
        EXPECT_EQ(game().nalichnie, 1);
    };
    // The dialog is played inside this call, so the step may refer to the test's local variables.
    static_cast<ui::Button*>(ui::screen<Kapitor>().control("cmdload"))->player_click();
    // An emptied step proves that the dialog opened and the checks above were run.
    EXPECT_FALSE(player.in_dialog);
    qputenv("XDG_DATA_HOME", kept_data);
}

}  // namespace
