// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "game/game_state.h"
#include "game/price_list.h"

// An item with a box on the buy/sell screen: a building, a possession or a staff kind.
using BoxedItem = std::variant<BuildingIndex, PossessionIndex, StaffIndex>;

// What a rule shows in the middle of its work, told in the order the game shows it. The screens show it
// (app/screen_effects.cpp); a test records it. An effect only shows: it never runs a rule or a handler that
// changes the game, and what a rule leaves for the program to do afterwards it returns.
class Effects {
  public:
    // The info panel shows the state as it is now: the repaint half of `proverka`.
    virtual void refresh_panel(const GameState& s) = 0;
    // The panel's cash field shows money that is not yet the player's cash: the casino's while a visit
    // lasts, held within the 32-bit range of cash.
    virtual void show_cash(std::int64_t dollars) = 0;
    // The panel's difficulty, which only a new game and a load write.
    virtual void show_difficulty(const GameState& s) = 0;
    // The buy/sell screen's nineteen price fields show the prices.
    virtual void show_prices(const PriceList& prices) = 0;
    // The exchange screen's fifty fields show the ten companies.
    virtual void show_exchange(const GameState& s) = 0;
    // The item's box shows whether the item is owned now.
    virtual void mark_owned(BoxedItem item, bool owned) = 0;
    // The main screen's buttons that come and go with a staff member.
    virtual void show_staff_buttons(StaffIndex kind, bool shown) = 0;
    // A message box, waited on.
    virtual void message(const std::string& text, const std::string& title) = 0;

  protected:
    ~Effects() = default;
};
