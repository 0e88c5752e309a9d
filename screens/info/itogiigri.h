// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The summary of the game that ended last: who played it and how it went, with its charts and the hall
// of fame one click away.
class itogiigri final : public ui::Form {
  public:
    static constexpr const char* kName = "itogiigri";
    itogiigri();
    void load() override;

  private:
    void show_fame();

    ui::Label* lblzal;
    ui::Button* cmdvnesti;
};
