// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

// The about screen: the version line, the makers' credit lines, the rights notice and the licence.
class about final : public ui::Form {
  public:
    static constexpr const char* kName = "about";
    about();
};
