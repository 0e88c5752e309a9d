// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// "Вход в казино": pay 500$, set the guards on the doorman, or leave. Whoever gets in goes on into the
// casino from here, so the entrance's modal run lasts the whole visit.
class payvhod final : public ui::Form {
  public:
    static constexpr const char* kName = "payvhod";
    payvhod();

  private:
    void pay();
    void set_guards_on();
};
