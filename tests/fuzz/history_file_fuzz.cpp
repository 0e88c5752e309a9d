// SPDX-License-Identifier: GPL-3.0-or-later
// The history beside a save under a fuzzer: no input may crash its reader or overflow a figure, and a
// history it accepts must write back as a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GameState loaded;
    const auto kept = read_history_file_text(bytes, loaded);
    if (!kept) return 0;
    const std::string written = history_file_text(kept->snapshots, loaded, kept->pending, kept->identity);
    const auto again = read_history_file_text(written, loaded);
    if (!again || history_file_text(again->snapshots, loaded, again->pending, again->identity) != written)
        std::abort();
    return 0;
}
