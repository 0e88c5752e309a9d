// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/number_text.h"
#include "game/effects.h"

// Effects that write down what a rule showed, a line each, in order: the rules tested without any screen.
class RecordingEffects final : public Effects {
  public:
    std::vector<std::string> seen;
    // The state the rule works on, when the test wants each mark checked against it.
    const GameState* state = nullptr;

    void refresh_panel(const GameState& s) override {
        seen.push_back("panel " + base::number_text(s.nalichnie));
    }
    void show_cash(std::int64_t dollars) override { seen.push_back("cash " + std::to_string(dollars)); }
    void show_difficulty(const GameState&) override { seen.push_back("difficulty"); }
    void show_prices(const PriceList&) override { seen.push_back("prices"); }
    void show_exchange(const GameState&) override { seen.push_back("exchange"); }
    // A box shows what the rule has made of its item: a mark told before the state holds it is seen too.
    void mark_owned(BoxedItem item, bool owned) override {
        seen.push_back((owned ? "owned " : "not owned ") + key(item));
        if (state != nullptr && owned_in(*state, item) != owned) seen.push_back("shown before it was so");
    }
    void show_staff_buttons(StaffIndex kind, bool shown) override {
        seen.push_back((shown ? "buttons of " : "no buttons of ") + std::string(info(kind).key));
    }
    void message(const std::string& text, const std::string& title) override {
        seen.push_back(title + " | " + text);
    }

  private:
    static const Building& of(const GameState& s, BuildingIndex b) { return s.buildings[b]; }
    static const Possession& of(const GameState& s, PossessionIndex p) { return s.possessions[p]; }
    static const Staff& of(const GameState& s, StaffIndex k) { return s.staff[k]; }
    static bool owned_in(const GameState& s, BoxedItem item) {
        return std::visit(
            [&s](auto index) {
                const auto& thing = of(s, index);
                return thing.est == 1 && thing.flag == -1;
            },
            item);
    }
    static std::string key(BoxedItem item) {
        return std::visit([](auto index) { return std::string(info(index).key); }, item);
    }
};
