// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/soak/replay_log.h"

#include <array>

namespace {

// Splits the record of a run over three files named by this array, then joins them behind a seed
// line; the constructor opens the parts and write_script reads them back in the array's order.
constexpr std::array<const char*, 3> kParts{"inputs", "actions", "dialogs"};

}  // namespace

ReplayLog::ReplayLog(const std::filesystem::path& folder, std::uint64_t seed)
    : folder_(folder),
      seed_(seed),
      inputs_(folder / kParts[0], std::ios::binary),
      actions_(folder / kParts[1], std::ios::binary),
      dialogs_(folder / kParts[2], std::ios::binary) {}

bool ReplayLog::write_script(const std::filesystem::path& script) {
    // Lines still buffered in the streams would be missing from the files that are read back
    // below.
    for (std::ofstream* part : {&inputs_, &actions_, &dialogs_}) part->flush();
    std::ofstream out(script, std::ios::binary);
    out << "seed " << seed_ << '\n';
    for (const char* part : kParts) {
        std::ifstream in(folder_ / part, std::ios::binary);
        // An empty part inserts nothing, which a stream counts as a failure.
        if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    }
    return static_cast<bool>(out.flush());
}
