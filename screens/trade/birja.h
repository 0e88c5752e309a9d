// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "game/items.h"
#include "ui/form.h"

// The stock exchange screen: a row per company with its sell and buy buttons and five figures.
class birja final : public ui::Form {
  public:
    static constexpr const char* kName = "birja";
    birja();
    // A screen being built shows current figures at once.
    void load() override;

    // The five figures of a row, in their column order; each shows in the field txt<figure><company>.
    enum class Figure { dahod, stoimost, stoimostakcii, prodazaakcii, pr };
    ui::TextField* figure_field(Figure figure, CompanyIndex c) const {
        return figures_[static_cast<std::size_t>(c)][static_cast<std::size_t>(figure)];
    }

  private:
    void hint_on(ui::Button* button, const std::string& text);
    ui::TextField* txthelp_ = nullptr;
    std::array<std::array<ui::TextField*, 5>, kCompanies> figures_{};
};
