// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The help screen, open beside the game. Its text is editable but every edit is lost on closing: the
// next opening loads the help afresh.
class help2 final : public ui::Form {
  public:
    static constexpr const char* kName = "help2";
    help2();
    void load() override;

  private:
    ui::TextField* Text1;
};
