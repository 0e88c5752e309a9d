// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/runner.h"

#include <sstream>

#include "app/command_line.h"
#include "app/startup.h"
#include "game/state_table.h"
#include "screens/module1.h"
#include "tools/scenario/values.h"
#include "ui/program.h"

namespace scenario {

namespace {

// Plays the lines of one script against the program and stops at the first thing that does not
// hold. run steps through the lines, and when a command opens a modal screen, run_modal goes on
// stepping through the same script from inside that command, so the nested loops share the
// position, the pending lines and the failure. Boxes are recorded in log_ as they appear, and
// input boxes take their answers from inputs_, which the script must fill beforehand. An entry
// still untaken at the end fails the run.
std::string icon_word(ui::Icon icon) {
    if (icon == ui::Icon::error) return "error";
    return icon == ui::Icon::warning ? "warning" : "info";
}

}  // namespace

// An input box's default is free text and is quoted, while a message's extra is one of the fixed
// icon words and stays bare.
std::string describe_entry(const DialogEntry& entry) {
    if (entry.is_input) {
        return "input box " + quoted(entry.text) + " " + quoted(entry.title) + " " + quoted(entry.extra);
    }
    return "message " + quoted(entry.text) + " " + quoted(entry.title) + " " + entry.extra;
}

Runner::Runner(const Script& script, ui::PlayerSide& player, bool gui, std::string shots_dir)
    : script_(script), player_(player), gui_(gui), shots_dir_(std::move(shots_dir)) {}

std::optional<std::string> Runner::run() {
    while (!failure_ && has_next()) step();
    // Looked at only after the readable lines have played, so a failure in one of them is reported
    // instead of the broken line.
    if (!failure_ && script_.broken) {
        current_line_ = script_.broken->number;
        fail("a line that can be parsed, found one where " + script_.broken_reason);
    }
    if (!failure_) {
        if (DialogEntry* left = oldest_untaken()) {
            // The failure names the line during which the box appeared, not the last line of the
            // script.
            current_line_ = left->line;
            fail("every dialog expected by the script, found an unexpected " + describe_entry(*left));
        }
    }
    // fail has already ended the program, but a script that passes may leave it running.
    if (!ui::Program::current().ended()) ui::Program::current().end();
    return failure_;
}

bool Runner::has_next() const {
    return !pending_.empty() || next_line_ < script_.lines.size();
}

void Runner::step() {
    // The line is taken out as a value and the position moved on before it runs, because execute
    // may come back here through run_modal and change both pending_ and next_line_.
    Line line;
    if (!pending_.empty()) {
        line = std::move(pending_.front());
        pending_.pop_front();
    } else {
        line = script_.lines[next_line_++];
    }
    current_line_ = line.number;
    if (started_) games_.note(module1().history.identity());
    for (Token& token : line.tokens) {
        // Only quoted tokens are rewritten, so commands and the names of screens and controls stay
        // as the script spells them.
        if (token.quoted) token.text = games_.with_games(std::move(token.text), module1().history.identity());
    }
    execute(line);
    // If the command opened a modal screen, current_line_ has moved on by now, and where() names
    // the last line played inside it rather than the line that opened it.
    if (russian_texts && !failure_) russian_texts->look_at_screens(player_, where());
}

std::string Runner::where() const {
    return script_.file + ":" + std::to_string(current_line_);
}

void Runner::fail(const std::string& what) {
    // The first failure is the one kept. Ending the program lets outer commands return, and what
    // they then find wrong would only hide the cause.
    if (failure_) return;
    failure_ = where() + ": " + what;
    // Unwinds every modal run; the game's handlers return and nothing further is shown.
    ui::Program::current().end();
}

void Runner::run_modal(ui::Form& form) {
    // A click that opens a modal screen does not return until this loop ends: the following lines
    // play here until one of them closes the screen, and the rest play in the loop outside. The
    // test of failure_ stops the stepping as soon as a line fails.
    while (form.in_modal_run() && !failure_) {
        if (!has_next()) {
            fail("the screen " + form.name() + " to be closed, found the script ended while it is open");
            return;
        }
        step();
    }
}

void Runner::message_shown(const std::string& text, const std::string& title, ui::Icon icon) {
    log_.push_back({false, text, title, icon_word(icon), current_line_, false});
    if (russian_texts) russian_texts->look_at_box("message", text, title, "", where());
}

std::optional<std::string> Runner::answer_input(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) {
    log_.push_back({true, prompt, title, default_text, current_line_, false});
    if (russian_texts) russian_texts->look_at_box("input box", prompt, title, default_text, where());
    // An empty queue and a queued cancel both return nullopt, but only the empty queue fails the
    // script. The box is already in log_ in either case.
    if (inputs_.empty()) {
        fail("an answer queued for the input box " + quoted(prompt) + ", found the input queue empty");
        return std::nullopt;
    }
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

void Runner::execute(const Line& line) {
    if (line.tokens.empty()) return;
    const std::string& verb = line.tokens[0].text;
    const std::vector<Token> args(line.tokens.begin() + 1, line.tokens.end());
    // The command must be a bare word: "click" in quotes is refused even though the text matches.
    if (line.tokens[0].quoted) return fail("a command, found the string " + quoted(verb));
    if (verb == "draw") return cmd_draw(args);
    if (verb == "seed") return cmd_seed(args);
    if (verb == "input") return cmd_input(args);
    if (verb == "start") return cmd_start(args);
    if (verb == "start-with") return cmd_start_with(args);
    if (verb == "new-game") return cmd_new_game(args);
    if (verb == "take-new-game-inputs") return cmd_take_new_game_inputs();
    if (verb == "click" || verb == "hover" || verb == "type" || verb == "pick") return cmd_action(verb, args);
    if (verb == "close") return cmd_close(args);
    if (verb == "set") return cmd_set(args);
    if (verb == "expect") return cmd_expect(args);
    if (verb == "snap") return cmd_snap(args);
    fail("a command, found the unknown command " + verb);
}

void Runner::cmd_draw(const std::vector<Token>& args) {
    if (args.empty()) return fail("draw with at least one number, found none");
    for (const Token& token : args) {
        const auto r = token.quoted ? std::nullopt : parse_decimal(token.text);
        // Zero is allowed and one is not, so 0.999 is queued and 1 fails. A quoted number counts
        // as no number. Several numbers are queued in the order written.
        if (!r || *r < 0 || *r >= 1) return fail("a draw 0 <= R < 1, found " + token.text);
        module1().random.queue_draw(*r);
    }
}

void Runner::cmd_seed(const std::vector<Token>& args) {
    const auto n = args.size() == 1 && !args[0].quoted ? parse_integer(args[0].text) : std::nullopt;
    // The sign is checked before the cast below, which would turn -1 into a huge unsigned seed.
    if (!n || *n < 0) return fail("seed N with a whole number N >= 0, found another form");
    module1().random.make_repeatable(static_cast<std::uint64_t>(*n));
}

void Runner::cmd_input(const std::vector<Token>& args) {
    if (args.size() == 1 && !args[0].quoted && args[0].text == "cancel") {
        // An empty optional stands for cancelling the box. That differs from input "", which
        // answers with an empty text, and from input "cancel", which answers with that word.
        inputs_.push_back(std::nullopt);
    } else if (args.size() == 1 && args[0].quoted) {
        inputs_.push_back(args[0].text);
    } else {
        fail("input \"TEXT\" or input cancel, found another form");
    }
}

void Runner::cmd_start(const std::vector<Token>& args) {
    if (!args.empty()) return fail("start without arguments, found some");
    if (started_) return fail("start once, found the program already started");
    // Set before the call, because a modal screen opened while starting plays further lines, and
    // those must already see the program as started.
    started_ = true;
    start_program();
}

// The program as started from a command line: the arguments go through the program's own reading of it.
void Runner::cmd_start_with(const std::vector<Token>& args) {
    if (started_ && !ui::Program::current().ended())
        return fail("start-with on a program not yet started or ended, found it running");
    std::vector<const char*> argv{"deltsar"};
    for (const Token& token : args) {
        if (!token.quoted) return fail("start-with \"ARG\" ..., found the bare word " + token.text);
        // These pointers lead into the strings of args, which outlives every use of argv in this
        // function.
        argv.push_back(token.text.c_str());
    }
    StartRequest request;
    std::ostringstream out;
    std::ostringstream err;
    // A true result means that the arguments were answered with text instead of starting a game,
    // so whatever was written to both streams goes into the failure.
    if (answer_command_line(static_cast<int>(argv.size()), argv.data(), "", out, err, request))
        return fail("a command line that starts the game, found it answered: " + out.str() + err.str());
    // started_ can be true here only if the earlier run has ended, as checked above. Its state
    // must be cleared before the next start, and the reset waits until the command line is known
    // to be good.
    if (started_) fresh_run();
    started_ = true;
    start_program(std::move(request));
}

void Runner::cmd_new_game(const std::vector<Token>& args) {
    if (args.size() != 3 || !args[0].quoted || !args[1].quoted ||
        (args[2].text != "1" && args[2].text != "2" && args[2].text != "3")) {
        return fail("new-game \"NAME\" \"AGE\" D with D 1, 2 or 3, found another form");
    }
    // Each expanded line carries the number of the new-game line, so a failure in any of them
    // points at a line that exists in the script.
    const int n = current_line_;
    auto line = [n](std::vector<Token> tokens) { return Line{n, std::move(tokens)}; };
    // The answers go in ahead of start, since an input box that finds the queue empty fails the
    // script. With "Ann" "30" 2 the lines become input "Ann", input "30", start, a click on
    // Option2, a click on cmdgo and take-new-game-inputs.
    pending_.push_back(line({{"input"}, args[0]}));
    pending_.push_back(line({{"input"}, args[1]}));
    pending_.push_back(line({{"start"}}));
    pending_.push_back(line({{"click"}, {"sloznostigri"}, {"Option" + args[2].text}}));
    pending_.push_back(line({{"click"}, {"sloznostigri"}, {"cmdgo"}}));
    pending_.push_back(line({{"take-new-game-inputs"}}));
}

void Runner::cmd_take_new_game_inputs() {
    int taken = 0;
    for (DialogEntry& entry : log_) {
        // Claims the two oldest input boxes that are still untaken, so that run does not report
        // them as unexpected. Messages are left for the script to account for.
        if (taken < 2 && entry.is_input && !entry.taken) {
            entry.taken = true;
            ++taken;
        }
    }
    if (taken < 2) fail("the name and age questions of a new game, found fewer input boxes");
}

ui::Form* Runner::existing_form(const std::string& name) {
    ui::Form* form = ui::Program::current().find(name);
    if (!form) fail("the screen " + name + " to exist, found no instance of it");
    return form;
}

ui::Form* Runner::shown_form_for_action(const std::string& name) {
    ui::Program& program = ui::Program::current();
    // fail returns nothing, so the comma operator supplies the null pointer that tells the caller
    // to stop.
    if (program.ended()) return fail("a running program, found it ended"), nullptr;
    ui::Form* form = existing_form(name);
    if (!form) return nullptr;
    // With modal screens nested, only the innermost one accepts actions, and a script that
    // addresses a screen beneath it fails.
    if (!program.modal_runs().empty() && program.modal_runs().back() != form) {
        return fail("actions on the modal screen " + program.modal_runs().back()->name() + ", found one on " +
                    name),
               nullptr;
    }
    if (!player_.shown(*form)) return fail("the screen " + name + " shown, found it hidden"), nullptr;
    return form;
}

ui::Control* Runner::actionable_control(ui::Form& form, const std::string& name) {
    ui::Control* control = form.control(name);
    if (!control) return fail("a control " + name + " on " + form.name() + ", found none"), nullptr;
    // Checks the control itself and then each container outwards, so a visible button inside a
    // hidden frame counts as hidden.
    for (ui::Control* c = control; c; c = c->container()) {
        if (!player_.visible(*c)) return fail("the control " + name + " visible, found it hidden"), nullptr;
    }
    return control;
}

void Runner::cmd_action(const std::string& verb, const std::vector<Token>& args) {
    // type and pick need a quoted text after the control, while click and hover take the two bare
    // names alone.
    const std::size_t wanted = verb == "type" || verb == "pick" ? 3 : 2;
    if (args.size() != wanted || args[0].quoted || args[1].quoted || (wanted == 3 && !args[2].quoted)) {
        return fail(verb + (wanted == 3 ? " FORM CONTROL \"TEXT\"" : " FORM CONTROL") +
                    ", found another form");
    }
    ui::Form* form = shown_form_for_action(args[0].text);
    if (!form) return;
    ui::Control* control = actionable_control(*form, args[1].text);
    if (!control) return;
    // A click may play many more lines before it returns and may close this very screen, so
    // neither form nor control is used after it.
    if (verb == "click") return player_.click(*control);
    if (verb == "hover") return player_.hover(*control);
    if (verb == "type") {
        // The kind must be tested before the static_cast below, which checks nothing itself.
        if (control->kind() != ui::ControlKind::text_field)
            return fail("a text field to type in, found " + control->name());
        auto& field = static_cast<ui::TextField&>(*control);
        if (field.style().read_only)
            return fail("an editable field, found " + control->name() + " read-only");
        return player_.type(field, args[2].text);
    }
    if (!player_.pick(*control, args[2].text)) {
        fail("an item " + quoted(args[2].text) + " in the list " + control->name() + ", found none");
    }
}

void Runner::cmd_close(const std::vector<Token>& args) {
    if (args.size() != 1 || args[0].quoted) return fail("close FORM, found another form");
    ui::Form* form = shown_form_for_action(args[0].text);
    if (!form) return;
    // A screen without a close box offers the player no such action, so the script may not close
    // it this way either.
    if (!form->style().close_box) return fail("a close control on " + form->name() + ", found none");
    player_.close(*form);
}

void Runner::cmd_snap(const std::vector<Token>& args) {
    if (args.size() != 1 || !args[0].quoted) return fail("snap \"NAME\", found another form");
    // The form of the command is checked first, so a malformed snap fails in every mode. A correct
    // one does nothing without widgets or a folder, which lets the same script play both ways.
    if (!gui_ || shots_dir_.empty()) return;
    if (const auto problem = player_.snap(shots_dir_, args[0].text)) fail(*problem);
}

}  // namespace scenario
