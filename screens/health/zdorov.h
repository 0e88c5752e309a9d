// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The doctor's verdict screen. It is created anew for every consultation and filled by its load
// handler, so it always shows the health and lifespan of the moment it opened.
class zdorov final : public ui::Form {
  public:
    static constexpr const char* kName = "zdorov";
    zdorov();
    void load() override;

  private:
    ui::TextField* txt1;
    ui::TextField* txt2;
};
