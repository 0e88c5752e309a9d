#pragma once

#include <string_view>

#include "core/items.h"
#include "ui/form.h"

// The stock exchange screen: a row per company with its sell and buy buttons and five figures.
class birja final : public ui::Form {
  public:
    static constexpr const char* kName = "birja";
    birja();
    // A screen being built shows current figures at once.
    void load() override;

    // The field txt<figure><company>, for the figures stoimost, stoimostakcii, prodazaakcii, dahod, pr.
    ui::TextField* figure_field(std::string_view figure, CompanyIndex c) const;

  private:
    void hint_on(ui::Button* button, std::string_view what, CompanyIndex c);
    ui::TextField* txthelp_ = nullptr;
};
