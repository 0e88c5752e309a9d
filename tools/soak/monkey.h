// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/soak/replay_log.h"
#include "ui/automation.h"
#include "ui/headless/headless_backend.h"

// A seeded player that clicks, types and picks at random on whatever screens are shown, checks the
// state's invariants after every step, and writes down what it did, as a scenario script, into its log.
class Monkey final : public ui::Automation {
  public:
    Monkey(std::uint64_t seed, long steps, ReplayLog& log);

    // The failure, if any: what broke, at which step, after which steps.
    std::optional<std::string> run();
    // Calls `report` with the steps done after every `steps` steps.
    void report_every(long steps, std::function<void(long)> report);

    void run_modal(ui::Form& form) override;
    void message_shown(const std::string& text, const std::string& title, ui::Icon icon) override;
    std::optional<std::string> answer_input(const std::string& prompt, const std::string& title,
                                            const std::string& default_text) override;

  private:
    void step_on(ui::Form* only);
    bool act(ui::Control& control);
    void check();
    void note_refresh(const ui::Control& control);
    std::vector<ui::Control*> playable_controls(ui::Form* only) const;
    std::string pick_text(const std::string& field_name);

    std::mt19937_64 rng_;
    long steps_;
    long done_ = 0;
    long stake_sales_ = 0;
    std::size_t statements_checked_ = 1;  // the snapshots whose statements have been checked
    bool fortune_stale_ = false;
    ui::HeadlessBackend backend_;
    std::optional<std::string> failure_;
    ReplayLog& log_;
    long report_every_ = 0;
    std::function<void(long)> report_;
};
