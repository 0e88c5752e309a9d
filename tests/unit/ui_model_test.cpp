// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// Plays modal runs with a given function and records every dialog box.
class ScriptedPlayer final : public ui::Automation {
  public:
    // While this is empty, a modal run returns at once; a test sets it to act inside the run.
    std::function<void(ui::Form&)> inside_modal;
    std::vector<std::string> messages;
    void run_modal(ui::Form& form) override {
        if (inside_modal) inside_modal(form);
    }
    void message_shown(const std::string& text, const std::string&, ui::Icon) override {
        messages.push_back(text);
    }
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
};

// A small screen with one control of each kind the tests need. The pointers are those add returned
// and are good only as long as this instance lives.
class Panel final : public ui::Form {
  public:
    static constexpr const char* kName = "Panel";
    Panel() : Form(kName, "Panel", {100, 100}) {
        box = add<ui::CheckBox>("chkbox", ui::Rect{}, nullptr, "");
        button = add<ui::Button>("cmdgo", ui::Rect{}, nullptr, "Go");
        field = add<ui::TextField>("txtfigure", ui::Rect{}, nullptr, ui::TextFieldStyle{});
        // Records the box's state as the handler sees it, which is already the state after the
        // click.
        box->on_click = [this] { clicks.push_back(box->checked()); };
    }
    ui::CheckBox* box;
    ui::Button* button;
    ui::TextField* field;
    std::vector<bool> clicks;
};

class Dialog final : public ui::Form {
  public:
    static constexpr const char* kName = "Dialog";
    Dialog() : Form(kName, "Dialog", {50, 50}) {}
};

class UiModel : public ::testing::Test {
  protected:
    void SetUp() override { ui::Program::begin(backend); }
    void TearDown() override { ui::Program::begin(backend); }
    // A write of the panel's figure that counts its runs and whether the panel was shown as it ran.
    std::function<void(ui::Form&)> figure_write(int figure) {
        // Captures the fixture, so it must run before the test ends. The shown state is recorded
        // before the field is written, and the form passed in must be a Panel.
        return [this, figure](ui::Form& form) {
            writes.push_back(form.shown());
            static_cast<Panel&>(form).field->set_number(figure);
        };
    }
    ScriptedPlayer player;
    ui::HeadlessBackend backend{player};
    std::vector<bool> writes;
};

}  // namespace

// A box's Click is the player's: the game's own marks only show.
TEST_F(UiModel, CheckBoxRaisesClickForThePlayerOnly) {
    Panel& panel = ui::screen<Panel>();
    panel.box->player_click();
    panel.box->set_checked(false);
    EXPECT_FALSE(panel.box->checked());
    panel.box->set_checked(true);
    panel.box->player_click();
    // The first click ticks the box and records true. The two marks from code record nothing, and
    // the last click unticks it and records false.
    EXPECT_EQ(panel.clicks, (std::vector<bool>{true, false}));
}

TEST_F(UiModel, ScreenIsCreatedOnFirstReferenceAndFreshAfterDiscard) {
    Panel& first = ui::screen<Panel>();
    first.box->set_checked(true);
    EXPECT_EQ(&ui::screen<Panel>(), &first);
    EXPECT_FALSE(first.shown());
    first.discard();
    // find only looks a screen up, while ui::screen creates one that is missing, so the absence
    // has to be checked before the next reference.
    EXPECT_EQ(ui::Program::current().find(Panel::kName), nullptr);
    EXPECT_FALSE(ui::screen<Panel>().box->checked());
}

TEST_F(UiModel, ModalRunsNestAndEndWhenTheScreenCloses) {
    std::vector<std::string> order;
    // Called once for each modal run. The Panel's call opens the Dialog, which calls this again
    // before the first call has finished.
    player.inside_modal = [&](ui::Form& form) {
        order.push_back("in " + form.name());
        if (form.name() == Panel::kName) {
            ui::screen<Dialog>().show_modal();
            order.push_back("back in Panel");
        }
        // The innermost run stands last: the Dialog during the inner call, and the Panel again
        // once the Dialog's run has ended.
        EXPECT_EQ(ui::Program::current().modal_runs().back(), &form);
        form.discard();
    };
    ui::screen<Panel>().show_modal();
    order.push_back("done");
    EXPECT_EQ(order, (std::vector<std::string>{"in Panel", "in Dialog", "back in Panel", "done"}));
    EXPECT_TRUE(ui::Program::current().modal_runs().empty());
}

TEST_F(UiModel, HandlerThatDiscardsItsOwnScreenFinishesSafely) {
    Panel& panel = ui::screen<Panel>();
    panel.button->on_click = [&panel] {
        panel.discard();
        panel.box->set_checked(true);  // the instance is still alive while its handler runs
    };
    panel.button->player_click();
    // The discarded screen can no longer be found once the click has returned.
    EXPECT_EQ(ui::Program::current().find(Panel::kName), nullptr);
}

TEST_F(UiModel, EndingTheProgramClosesEveryScreenAndSilencesDialogs) {
    ui::screen<Panel>().show();
    // Ends the program from inside the Dialog's modal run, with the Panel open behind it.
    // show_modal must still return, and both screens must be gone.
    player.inside_modal = [](ui::Form&) { ui::Program::current().end(); };
    ui::screen<Dialog>().show_modal();
    EXPECT_TRUE(ui::Program::current().ended());
    EXPECT_TRUE(ui::Program::current().forms().empty());
    // After the end a message box must return without reaching the player, so nothing is recorded.
    ui::message_box("после конца", "Конец");
    EXPECT_TRUE(player.messages.empty());
}

TEST_F(UiModel, HiddenScreenWritesOnlyItsNewestFiguresAndBeforeItShows) {
    Panel& panel = ui::screen<Panel>();
    panel.write_when_read(figure_write(1));
    panel.write_when_read(figure_write(2));
    EXPECT_TRUE(writes.empty());
    panel.show();
    // One entry for two writes: the second replaced the first while the screen was hidden. The
    // false shows that it ran before the screen counted as shown.
    EXPECT_EQ(writes, (std::vector<bool>{false}));
    // On a shown screen the write runs at once, hence the true.
    panel.write_when_read(figure_write(3));
    EXPECT_EQ(writes, (std::vector<bool>{false, true}));
    EXPECT_EQ(panel.field->text(), "3");
    panel.hide();
    panel.write_when_read(figure_write(4));
    // show_modal also runs the waiting write before showing. With no inside_modal set, the run
    // ends at once.
    panel.show_modal();
    EXPECT_EQ(writes, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(panel.field->text(), "4");
}

TEST_F(UiModel, HiddenScreensFieldReadOrSetAfterItsWaitingWrite) {
    Panel& panel = ui::screen<Panel>();
    panel.write_when_read(figure_write(5));
    // Reading the field of a hidden screen runs the waiting write first, so the reader gets the
    // new figure.
    EXPECT_EQ(panel.field->text(), "5");
    panel.write_when_read(figure_write(6));
    // The waiting 6 is written before the 7; left waiting, it would later overwrite the newer
    // value.
    panel.field->set_number(7);
    EXPECT_EQ(panel.field->text(), "7");
    panel.write_when_read(figure_write(8));
    panel.field->set_text("слово");
    EXPECT_EQ(panel.field->text(), "слово");
    panel.write_when_read(figure_write(9));
    panel.discard();
    // The writes of 5, 6 and 8 ran, each brought on by a read or a set. The write of 9 was dropped
    // with the discarded screen, so the new Panel's field is empty.
    EXPECT_EQ(writes.size(), 3U);
    EXPECT_EQ(ui::screen<Panel>().field->text(), "");
}
