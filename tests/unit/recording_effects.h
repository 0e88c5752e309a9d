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

    void refresh_panel(const GameState& s) override {
        seen.push_back("panel " + base::number_text(s.nalichnie));
    }
    void show_cash(std::int64_t dollars) override { seen.push_back("cash " + std::to_string(dollars)); }
    void show_difficulty(const GameState&) override { seen.push_back("difficulty"); }
    void show_prices(const PriceList&) override { seen.push_back("prices"); }
    void show_exchange(const GameState&) override { seen.push_back("exchange"); }
    void take(BoxedItem item) override { seen.push_back("take " + key(item)); }
    void mark_owned(BoxedItem item, bool owned) override {
        seen.push_back((owned ? "owned " : "not owned ") + key(item));
    }
    void show_staff_buttons(StaffIndex kind, bool shown) override {
        seen.push_back((shown ? "buttons of " : "no buttons of ") + std::string(info(kind).key));
    }
    void begin_report(const std::string& season, i16 year) override {
        seen.push_back("report " + season + " " + base::number_text(year));
    }
    void report_line(int index, std::string text) override {
        seen.push_back("line " + std::to_string(index) + ": " + text);
    }
    Outcome show_report() override {
        seen.push_back("report shown");
        return Outcome::goes_on;
    }
    void message(const std::string& text, const std::string& title) override {
        seen.push_back(title + " | " + text);
    }
    void game_over(Ending) override { seen.push_back("game over"); }

  private:
    static std::string key(BoxedItem item) {
        return std::visit([](auto index) { return std::string(info(index).key); }, item);
    }
};
