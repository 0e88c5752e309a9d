// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The bank: a column of loan steps and a column of deposit steps, each with its "-" button.
class bankir final : public ui::Form {
  public:
    static constexpr const char* kName = "bankir";
    bankir();
};
