#pragma once

#include "ui/form.h"

// The about screen: the version line, the makers' credit lines and the rights notice.
class about final : public ui::Form {
  public:
    static constexpr const char* kName = "about";
    about();
};
