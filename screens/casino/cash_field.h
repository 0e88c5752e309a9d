#pragma once

#include <cstdint>

#include "game/numeric.h"

// Money passes between the main screen and the casino only through the main screen's cash field.
i32 cash_field_number();
// Writes the cash into the field, held within the 32-bit range of cash.
void set_cash_field(std::int64_t dollars);
