// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/soak/monkey.h"

#include <algorithm>
#include <array>

#include "app/startup.h"
#include "screens/module1.h"
#include "tools/soak/invariants.h"
#include "ui/program.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Controls a soak must not use: leaving the game would end the run, and the drive and directory lists
// would take its saves out of the scratch directory.
bool off_limits(const ui::Control& control) {
    if (control.form().name() == "gameover" && control.name() == "cmdexit") return true;
    return control.kind() == ui::ControlKind::drive_list || control.kind() == ui::ControlKind::dir_list;
}

bool shown_in_full(const ui::Control& control) {
    for (const ui::Control* c = &control; c; c = c->container()) {
        if (!c->visible()) return false;
    }
    return true;
}

bool playable(const ui::Control& control) {
    switch (control.kind()) {
        case ui::ControlKind::button:
        case ui::ControlKind::check_box:
        case ui::ControlKind::option_button:
        case ui::ControlKind::file_list:
            return true;
        case ui::ControlKind::text_field:
            return !static_cast<const ui::TextField&>(control).style().read_only;
        default:
            return false;
    }
}

long total_held(const GameState& s) {
    long held = 0;
    for (const Company& c : s.companies) held += c.pr;
    return held;
}

constexpr long kGraceSteps = 100000;

}  // namespace

Monkey::Monkey(std::uint64_t seed, long steps, ReplayLog& log)
    : rng_(seed), steps_(steps), backend_(*this), log_(log) {
    module1().random.make_repeatable(seed);
}

std::optional<std::string> Monkey::run() {
    ui::Program::begin(backend_);
    log_.action("start");
    start_program();
    while (!failure_ && done_ < steps_ && !ui::Program::current().ended()) step_on(nullptr);
    if (!ui::Program::current().ended()) ui::Program::current().end();
    return failure_;
}

void Monkey::report_every(long steps, std::function<void(long)> report) {
    report_every_ = steps;
    report_ = std::move(report);
}

void Monkey::run_modal(ui::Form& form) {
    while (form.in_modal_run() && !failure_) {
        // Past its steps the soak still plays on until the open screens close, so that its script ends
        // where a script may end; a screen that will not close ends the program.
        if (done_ >= steps_ + kGraceSteps) {
            ui::Program::current().end();
            return;
        }
        step_on(&form);
    }
}

void Monkey::message_shown(const std::string& text, const std::string& title, ui::Icon icon) {
    log_.dialog("expect message " + quoted(text) + " " + quoted(title) +
                (icon == ui::Icon::error     ? " error"
                 : icon == ui::Icon::warning ? " warning"
                                             : " info"));
}

std::optional<std::string> Monkey::answer_input(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) {
    log_.dialog("expect input " + quoted(prompt) + " " + quoted(title) + " " + quoted(default_text));
    static const std::array<const char*, 6> names{"Маша", "", "%%%", "zolotoyrog", "Игрок \"Ж\"", " Вася,"};
    static const std::array<const char*, 6> ages{"25", "", "13", "60", "18.5", "abc"};
    const bool age = prompt.find("лет") != std::string::npos;
    const std::string answer = age ? ages[rng_() % ages.size()] : names[rng_() % names.size()];
    log_.input("input " + quoted(answer));
    return answer;
}

std::vector<ui::Control*> Monkey::playable_controls(ui::Form* only) const {
    std::vector<ui::Control*> all;
    for (ui::Form* form : ui::Program::current().forms()) {
        if ((only && form != only) || !form->shown()) continue;
        for (const auto& control : form->controls()) {
            if (playable(*control) && shown_in_full(*control) && !off_limits(*control))
                all.push_back(control.get());
        }
    }
    return all;
}

std::string Monkey::pick_text(const std::string& field_name) {
    static const std::array<const char*, 9> amounts{"0",      "1",  "100", "1000", "5000",
                                                    "100000", "-5", "abc", ""};
    if (field_name == "txtsavegame") return "igra" + std::to_string(rng_() % 4);
    return amounts[rng_() % amounts.size()];
}

void Monkey::step_on(ui::Form* only) {
    const auto controls = playable_controls(only);
    if (controls.empty()) {
        failure_ = "step " + std::to_string(done_) + ": no control to play on " +
                   (only ? only->name() : "any screen");
        return;
    }
    ui::Control* chosen = controls[rng_() % controls.size()];
    // The season button gets more than its share of clicks, so that the years go by.
    const auto season = std::find_if(controls.begin(), controls.end(), [](ui::Control* c) {
        return c->form().name() == "Kapitor" && c->name() == "cmdendturn";
    });
    if (season != controls.end() && rng_() % 4 == 0) chosen = *season;
    const long held_before = total_held(game());
    ++done_;
    if (report_every_ > 0 && done_ % report_every_ == 0) report_(done_);
    if (!act(*chosen)) return;
    if (total_held(game()) < held_before) stake_sales_ += held_before - total_held(game());
    // Inside a modal run a handler is still under way (the season turn, the start-up): only a step of the
    // program's own loop ends with the state at rest.
    if (!only) check();
}

bool Monkey::act(ui::Control& control) {
    const std::string where = control.form().name() + " " + control.name();
    if (control.kind() == ui::ControlKind::text_field) {
        const std::string text = pick_text(control.name());
        log_.action("type " + where + " " + quoted(text));
        backend_.type(static_cast<ui::TextField&>(control), text);
        return true;
    }
    if (control.kind() == ui::ControlKind::file_list) {
        const auto items = static_cast<ui::FileList&>(control).items();
        if (items.empty()) return false;
        const std::string item = items[rng_() % items.size()];
        log_.action("pick " + where + " " + quoted(item));
        backend_.pick(control, item);
        return true;
    }
    log_.action("click " + where);
    note_refresh(control);
    backend_.click(control);
    return true;
}

// The casino hands its cash back without refreshing the fortune; the next season's end or a restart
// refreshes it.
void Monkey::note_refresh(const ui::Control& control) {
    const std::string& form = control.form().name();
    const std::string& name = control.name();
    if (form == "Kapitor" && name == "cmdkazino") fortune_stale_ = true;
    if ((form == "Kapitor" && (name == "cmdendturn" || name == "cmdnew")) ||
        (form == "gameover" && name == "cmdnew")) {
        fortune_stale_ = false;
    }
}

void Monkey::check() {
    if (ui::Program::current().ended()) return;
    // Every stake sale since the soak began bounds the income's rounding drift; a load brings back a
    // drift from earlier in the same soak, and a restart clears it.
    auto broken = broken_invariants(game(), stake_sales_, !fortune_stale_);
    const std::size_t snapshots = history().snapshots().size();
    if (snapshots < statements_checked_) statements_checked_ = 1;
    for (; statements_checked_ < snapshots; ++statements_checked_) {
        for (auto& b : broken_statement(history(), statements_checked_)) broken.push_back(b);
    }
    if (broken.empty()) return;
    std::string what = "step " + std::to_string(done_) + ":";
    for (const auto& b : broken) what += " " + b + ";";
    failure_ = what;
}
