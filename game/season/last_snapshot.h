#pragma once

#include <utility>

#include "game/effects.h"
#include "game/history.h"

// The season that ends the game gets its snapshot before the game-over screen, which may start a new game
// and with it a new history. Everything else is shown as the game's own effects show it.
class LastSnapshotEffects final : public Effects {
  public:
    LastSnapshotEffects(const GameState& s, History& history, Effects& shown)
        : s_(s), history_(history), shown_(shown) {}

    void refresh_panel(const GameState& s) override { shown_.refresh_panel(s); }
    void show_cash(std::int64_t dollars) override { shown_.show_cash(dollars); }
    void show_difficulty(const GameState& s) override { shown_.show_difficulty(s); }
    void show_prices(const PriceList& prices) override { shown_.show_prices(prices); }
    void show_exchange(const GameState& s) override { shown_.show_exchange(s); }
    void take(BoxedItem item) override { shown_.take(item); }
    void mark_owned(BoxedItem item, bool owned) override { shown_.mark_owned(item, owned); }
    void show_staff_buttons(StaffIndex kind, bool shown) override { shown_.show_staff_buttons(kind, shown); }
    void begin_report(const std::string& season, i16 year) override { shown_.begin_report(season, year); }
    void report_line(int index, std::string text) override { shown_.report_line(index, std::move(text)); }
    Outcome show_report() override { return shown_.show_report(); }
    void message(const std::string& text, const std::string& title) override { shown_.message(text, title); }
    void game_over(Ending how) override {
        history_.record(s_);
        shown_.game_over(how);
    }

  private:
    const GameState& s_;
    History& history_;
    Effects& shown_;
};
