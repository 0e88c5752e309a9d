// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// What a soak did, as the parts of a scenario script that replays it: its seed, the answers it typed into
// input boxes, its actions and the dialogs it saw. Each part goes to a file of its own as the soak plays, so
// that a run of millions of steps holds none of it in memory; the parts are joined into one script at the
// end.
class ReplayLog {
  public:
    // The parts' files are kept in `folder`, which must exist and outlive the log.
    ReplayLog(const std::filesystem::path& folder, std::uint64_t seed);

    void input(const std::string& line) { inputs_ << line << '\n'; }
    void action(const std::string& line) { actions_ << line << '\n'; }
    void dialog(const std::string& line) { dialogs_ << line << '\n'; }
    // The script that replays the soak, written to `script`: the seed, the inputs, the actions, the dialogs.
    bool write_script(const std::filesystem::path& script);

  private:
    std::filesystem::path folder_;
    std::uint64_t seed_;
    std::ofstream inputs_;
    std::ofstream actions_;
    std::ofstream dialogs_;
};
