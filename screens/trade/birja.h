#pragma once

#include <string_view>

#include "core/items.h"
#include "ui/form.h"

// The stock exchange screen: a row per company with its sell and buy buttons and five figures.
class birja final : public ui::Form {
  public:
    static constexpr const char* kName = "birja";
    birja();

    // The field txt<figure><company>, for the figures stoimost, stoimostakcii, prodazaakcii, dahod, pr.
    ui::TextField* figure_field(std::string_view figure, CompanyIndex c) const;
};
