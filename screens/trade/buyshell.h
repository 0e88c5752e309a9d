// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <unordered_map>

#include "game/items.h"
#include "ui/form.h"

// The buy/sell screen: a row per building, possession, staff kind and the workers, each with its sell
// box (the "-" button for workers), its buy button and its current price.
class buyshell final : public ui::Form {
  public:
    static constexpr const char* kName = "buyshell";
    buyshell();

    ui::CheckBox* box(BuildingIndex b) const;
    ui::CheckBox* box(PossessionIndex p) const;
    ui::CheckBox* box(StaffIndex s) const;
    // The price field named after a price variable: txt<variable>.
    ui::TextField* price_field(std::string_view price_var) const;

  private:
    void wire_deals();
    void wire_hints();
    void add_row(ui::Control* frame, int row, const std::string& key, const std::string& caption,
                 const std::string& price_var, bool worker_row);

    // Price fields by the name of their price variable (the field's own name without "txt").
    std::unordered_map<std::string_view, ui::TextField*> price_fields_;
};

// The restart's part on the buy/sell screen, when it exists: every item disarmed, then every box
// cleared, so that no sale or dismissal runs. The screen stays shown or hidden as it was.
void clear_buyshell_for_restart();
