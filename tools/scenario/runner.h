// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/scenario/game_names.h"
#include "tools/scenario/russian_texts.h"
#include "tools/scenario/script.h"
#include "ui/automation.h"

namespace scenario {

// One entry of the dialog log: a message box or an input box as it appeared.
struct DialogEntry {
    bool is_input = false;
    std::string text;  // the message, or the input box's prompt
    std::string title;
    std::string extra;  // the icon of a message, the default text of an input box
    int line = 0;
    bool taken = false;
};

std::string describe_entry(const DialogEntry& entry);

// Plays one script as one program run: it is the automation inside every modal run and answers every
// dialog box, and it acts and reads through the backend's player side.
class Runner final : public ui::Automation {
  public:
    Runner(const Script& script, ui::PlayerSide& player, bool gui, std::string shots_dir);

    // Makes a fresh program run after the last one ended, as a new process would find it: the state
    // zeroed, no screens; the player's folders stay.
    std::function<void()> fresh_run;

    // In another language the script's expectations of texts, written in Russian, go unchecked.
    bool texts_unchecked = false;
    // A walk for Russian texts looks at every shown screen after each line and at every box.
    RussianTexts* russian_texts = nullptr;

    // Runs the whole script; the failure, if any, as "FILE:LINE: what was expected, what was found".
    std::optional<std::string> run();

    void run_modal(ui::Form& form) override;
    void message_shown(const std::string& text, const std::string& title, ui::Icon icon) override;
    std::optional<std::string> answer_input(const std::string& prompt, const std::string& title,
                                            const std::string& default_text) override;

  private:
    bool has_next() const;
    void step();
    void execute(const Line& line);
    void fail(const std::string& what);
    std::string where() const;
    // Whether a text expectation holds: always while the texts go unchecked.
    bool text_holds(bool matches) const { return matches || texts_unchecked; }

    // Commands
    void cmd_draw(const std::vector<Token>& args);
    void cmd_seed(const std::vector<Token>& args);
    void cmd_input(const std::vector<Token>& args);
    void cmd_start(const std::vector<Token>& args);
    void cmd_start_with(const std::vector<Token>& args);
    void cmd_new_game(const std::vector<Token>& args);
    void cmd_take_new_game_inputs();
    void cmd_action(const std::string& verb, const std::vector<Token>& args);
    void cmd_close(const std::vector<Token>& args);
    void cmd_set(const std::vector<Token>& args);
    void cmd_expect(const std::vector<Token>& args);
    void cmd_snap(const std::vector<Token>& args);

    // Expectations
    void expect_dialog(bool input, const std::vector<Token>& args);
    void expect_no_dialog();
    void expect_form(const std::string& form, const std::string& what, const std::vector<Token>& args);
    void expect_control(const std::vector<Token>& args);
    void expect_readout(const ui::Control& control, const std::string& subject,
                        const std::vector<Token>& args);
    void expect_variable(const std::string& name, const Token& value);
    void expect_history(const std::string& name, const Token& value);
    void expect_file(const std::vector<Token>& args);
    void expect_folder(const std::vector<Token>& args);
    std::optional<ui::ValueRef> find_variable(const std::string& name);

    ui::Form* shown_form_for_action(const std::string& name);
    ui::Control* actionable_control(ui::Form& form, const std::string& name);
    ui::Form* existing_form(const std::string& name);
    DialogEntry* oldest_untaken();

    const Script& script_;
    ui::PlayerSide& player_;
    bool gui_;
    std::string shots_dir_;

    std::size_t next_line_ = 0;
    PlayedGames games_;
    std::deque<Line> pending_;  // commands a shorthand expands into, run before the next line
    int current_line_ = 0;
    std::optional<std::string> failure_;
    bool started_ = false;
    std::deque<std::optional<std::string>> inputs_;
    std::vector<DialogEntry> log_;
};

}  // namespace scenario
