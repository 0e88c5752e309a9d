// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's file under a fuzzer: no input may crash its reader, and a hall it accepts must write
// back within the writer's bound as a text that reads back as the same hall.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/fame/hall_of_fame_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto hall = read_hall_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!hall) return 0;
    const std::string written = hall_text(*hall);
    if (written.size() > kLongestHallText) std::abort();
    const auto again = read_hall_text(written);
    if (!again || hall_text(*again) != written) std::abort();
    return 0;
}
