// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game/state_table.h"
#include "screens/module1.h"
#include "tools/scenario/fame_names.h"
#include "tools/scenario/history_names.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/values.h"
#include "ui/chart.h"
#include "ui/program.h"

namespace scenario {

namespace {

// Only bare words count: a quoted "yes" is a text, so it gives nothing here, and the callers
// report nothing as a wrong form rather than as a no.
std::optional<bool> yes_no(const Token& token) {
    if (token.quoted) return std::nullopt;
    if (token.text == "yes") return true;
    if (token.text == "no") return false;
    return std::nullopt;
}

std::string yes_no_word(bool b) {
    return b ? "yes" : "no";
}

// Writes a list for a failure message, each item in its own quotes so that neighbours stay apart.
// An empty list becomes "no items", so the message does not break off after "found".
std::string joined(const std::vector<std::string>& items) {
    std::string all;
    for (const auto& item : items) all += (all.empty() ? "" : " ") + quoted(item);
    return all.empty() ? "no items" : all;
}

}  // namespace

// Searches log_ from the front, so dialogs are taken in the order they were logged. The pointer
// leads into log_ itself: setting taken through it marks the logged entry, not a copy. Null means
// that every entry is taken or that none was logged.
DialogEntry* Runner::oldest_untaken() {
    const auto it = std::find_if(log_.begin(), log_.end(), [](const DialogEntry& e) { return !e.taken; });
    return it == log_.end() ? nullptr : &*it;
}

// Picks the expectation by its first word, then by the number of words. Wrong forms of draws-left,
// message, input and file are reported as such, but no-dialog and ended are keywords only when
// they stand alone: "ended yes" goes on and is read as a variable called ended.
void Runner::cmd_expect(const std::vector<Token>& args) {
    if (args.empty()) return fail("expect with what is expected, found nothing");
    // A quoted first word becomes empty here, so it can't match a keyword. The forms below still
    // use its text, as the name of a variable or a screen.
    const std::string first = args[0].quoted ? std::string() : args[0].text;
    if (first == "draws-left") {
        const auto n = args.size() == 2 ? parse_integer(args[1].text) : std::nullopt;
        if (!n) return fail("expect draws-left N, found another form");
        const auto left = module1().random.queued_left();
        // Compared as signed numbers, so a negative N simply differs from the count instead of
        // wrapping to a huge one.
        if (static_cast<long long>(left) != *n) {
            fail("draws-left " + std::to_string(*n) + ", found " + std::to_string(left));
        }
        return;
    }
    if (first == "message" || first == "input") return expect_dialog(first == "input", args);
    if (first == "no-dialog" && args.size() == 1) return expect_no_dialog();
    if (first == "file") return expect_file(args);
    if (first == "ended" && args.size() == 1) {
        if (!ui::Program::current().ended()) fail("the program ended, found it running");
        return;
    }
    if (args.size() == 2) return expect_variable(args[0].text, args[1]);
    // Three words make a screen's expectation only with one of these in the middle. A control
    // needs at least four: screen, control, property and value.
    if (args.size() == 3 &&
        (args[1].text == "exists" || args[1].text == "shown" || args[1].text == "caption")) {
        return expect_form(args[0].text, args[1].text, args);
    }
    if (args.size() >= 4) return expect_control(args);
    fail("an expectation the scenario language knows, found another form");
}

// Checks the oldest dialog not yet taken, so a script must expect its dialogs in the order they
// came up. The wanted side of the message is built first, since it is needed even when there is no
// dialog to compare.
void Runner::expect_dialog(bool input, const std::vector<Token>& args) {
    const std::string kind = input ? "input box" : "message";
    if (args.size() != 4) return fail("expect " + args[0].text + " with three parts, found another form");
    DialogEntry* entry = oldest_untaken();
    const std::string wanted = kind + " " + quoted(args[1].text) + " " + quoted(args[2].text) + " " +
                               (input ? quoted(args[3].text) : args[3].text);
    if (!entry) return fail(wanted + ", found no dialog");
    // Taken before it is compared: a dialog that fails its expectation is used up too, and the
    // next expectation meets the next dialog instead of failing over the same one.
    entry->taken = true;
    const bool extra_ok = input ? text_matches(args[3], entry->extra) : args[3].text == entry->extra;
    const bool texts_match =
        text_matches(args[1], entry->text) && text_matches(args[2], entry->title) && extra_ok;
    // The kind of dialog is compared outside text_holds, so a message in place of an input box
    // fails even in a run that leaves texts unchecked.
    if (entry->is_input != input || !text_holds(texts_match)) {
        fail(wanted + ", found " + describe_entry(*entry));
    }
}

// Looks without taking: the dialog it reports stays in the log as untaken, and a later message or
// input expectation still meets it.
void Runner::expect_no_dialog() {
    if (DialogEntry* entry = oldest_untaken()) {
        fail("no dialog, found " + describe_entry(*entry));
    }
}

// A missing screen is an answer for exists and shown, but an error for caption, so form may be
// null until the check ahead of the caption.
void Runner::expect_form(const std::string& name, const std::string& what, const std::vector<Token>& args) {
    ui::Form* form = ui::Program::current().find(name);
    if (what == "exists") {
        const auto wanted = yes_no(args[2]);
        if (!wanted) return fail("yes or no, found " + args[2].text);
        if (*wanted != (form != nullptr))
            fail(name + " exists " + yes_no_word(*wanted) + ", found " + yes_no_word(form));
        return;
    }
    if (what == "shown") {
        const auto wanted = yes_no(args[2]);
        if (!wanted) return fail("yes or no, found " + args[2].text);
        // A screen that has no instance is not shown.
        const bool shown = form && player_.shown(*form);
        if (*wanted != shown) fail(name + " shown " + yes_no_word(*wanted) + ", found " + yes_no_word(shown));
        return;
    }
    if (!form) return fail("the screen " + name + " to exist, found no instance of it");
    const std::string caption = player_.caption(*form);
    if (!text_holds(text_matches(args[2], caption)))
        fail(name + " caption " + quoted(args[2].text) + ", found " + quoted(caption));
}

// Finds the screen, then the control, then reads the property through player_. When existing_form
// gives null this returns with no message of its own.
void Runner::expect_control(const std::vector<Token>& args) {
    ui::Form* form = existing_form(args[0].text);
    if (!form) return;
    ui::Control* control = form->control(args[1].text);
    if (!control) return fail("a control " + args[1].text + " on " + form->name() + ", found none");
    // A hidden screen writes its figures when read; the player may read them off its window.
    form->bring_up_to_date();
    const std::string& property = args[2].text;
    const std::string subject = form->name() + " " + control->name() + " " + property;
    if (property == "text" || property == "caption" || property == "text-contains") {
        if (args.size() != 4) return fail(subject + " \"TEXT\", found another form");
        const std::string shown = property == "caption" ? player_.caption(*control) : player_.text(*control);
        // text-contains looks for the literal piece anywhere in the text, while text and caption
        // go through text_matches. Only caption reads the control's caption; the other two read
        // its text.
        const bool ok = property == "text-contains" ? shown.find(args[3].text) != std::string::npos
                                                    : text_matches(args[3], shown);
        if (!text_holds(ok)) fail(subject + " " + quoted(args[3].text) + ", found " + quoted(shown));
        return;
    }
    if (property == "visible" || property == "checked") {
        const auto wanted = args.size() == 4 ? yes_no(args[3]) : std::nullopt;
        if (!wanted) return fail(subject + " yes or no, found another form");
        const bool actual = property == "visible" ? player_.visible(*control) : player_.checked(*control);
        if (*wanted != actual) fail(subject + " " + yes_no_word(*wanted) + ", found " + yes_no_word(actual));
        return;
    }
    if (property == "items") {
        std::vector<std::string> wanted;
        // Every word from the fourth on is one item. The lists must agree in length and order,
        // repeated items included. cmd_expect sends only four words or more here, so at least one
        // item is wanted.
        for (std::size_t i = 3; i < args.size(); ++i) wanted.push_back(args[i].text);
        const auto actual = player_.items(*control);
        if (!text_holds(wanted == actual)) fail(subject + " " + joined(wanted) + ", found " + joined(actual));
        return;
    }
    if (property.starts_with("readout(")) return expect_readout(*control, subject, args);
    fail("text, text-contains, caption, visible, checked, items or readout(i), found " + property);
}

// What a chart's readout tells over point i: the season and each shown line's figure.
void Runner::expect_readout(const ui::Control& control, const std::string& subject,
                            const std::vector<Token>& args) {
    const auto* chart = dynamic_cast<const ui::Chart*>(&control);
    const std::string& property = args[2].text;
    // "readout(" is 8 characters long, and the closing bracket makes 9. For "readout(12)", 11
    // long, this takes 2 characters from position 8: "12". The bracket is checked first, which
    // also keeps size() - 9 from going below zero.
    const auto point =
        property.back() == ')' ? parse_integer(property.substr(8, property.size() - 9)) : std::nullopt;
    // The cast is null for a control that is not a chart. Negative points must be refused here,
    // before the conversion to an unsigned size below.
    if (!chart || !point || *point < 0 || args.size() != 4)
        return fail(subject + " \"TEXT\" on a chart, found another form");
    if (static_cast<std::size_t>(*point) >= chart->points().size())
        return fail(subject + ", found " + std::to_string(chart->points().size()) + " points");
    const std::string shown = chart->readout_text(static_cast<std::size_t>(*point));
    if (!text_holds(shown.find(args[3].text) != std::string::npos))
        fail(subject + " " + quoted(args[3].text) + ", found " + quoted(shown));
}

// A name with a dot is a screen's variable, split at the first dot; one without is looked up in
// the state table. A name found in neither place is reported here, so callers just return on
// nothing.
std::optional<ui::ValueRef> Runner::find_variable(const std::string& name) {
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        ui::Form* form = existing_form(name.substr(0, dot));
        if (!form) return std::nullopt;
        const auto it = form->variables().find(name.substr(dot + 1));
        if (it != form->variables().end()) return it->second;
    } else if (const StateVariable* row = find_state_variable(name)) {
        // The reference points into the game's live state: expect reads the current value through
        // it, and set writes to the game directly.
        return std::visit([](auto* pointer) -> ui::ValueRef { return pointer; }, row->where(game()));
    }
    fail("a variable " + name + ", found none");
    return std::nullopt;
}

// The reading holds either a number or the text of a problem, which becomes the failure as it
// stands. A quoted or non-numeric value never equals a figure, so it fails with the figure found.
void Runner::expect_history(const std::string& name, const Token& value) {
    const HistoryReading reading = is_fame_name(name) ? read_fame_name(name) : read_history_name(name);
    if (const auto* problem = std::get_if<std::string>(&reading)) return fail(*problem);
    const std::int64_t found = std::get<std::int64_t>(reading);
    const auto wanted = value.quoted ? std::nullopt : parse_integer(value.text);
    if (!wanted || *wanted != found) fail(name + " " + value.text + ", found " + std::to_string(found));
}

// History and fame names must be sorted out first: they contain a dot, and find_variable would
// take "historia" for the name of a screen.
void Runner::expect_variable(const std::string& name, const Token& value) {
    if (is_history_name(name) || is_fame_name(name)) return expect_history(name, value);
    const auto where = find_variable(name);
    if (!where) return;
    if (!holds(*where, value)) fail(name + " " + value.text + ", found " + describe(*where));
}

void Runner::cmd_set(const std::vector<Token>& args) {
    if (args.size() != 2 || args[0].quoted) return fail("set NAME VALUE, found another form");
    const std::string& name = args[0].text;
    // Refused before find_variable for the same reason as in expect_variable. These figures are
    // computed when read, so there is no place to write to.
    if (is_history_name(name) || is_fame_name(name))
        return fail("a variable that can be set, found the read-only " + name);
    const auto where = find_variable(name);
    if (!where) return;
    // assign gives back a text only when the value does not fit the variable.
    if (auto problem = assign(*where, args[1])) fail("a value for " + name + ", found one " + *problem);
}

}  // namespace scenario
