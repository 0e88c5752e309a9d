// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ui/automation.h"

// An empty folder of the running test's own under the system's temporary folder, named after `kind`, the test
// and the process, so that tests running side by side never share one. A parameterised test's slash becomes a
// dash: a folder in between would be shared by every user's runs, and only its maker could write in it.
inline std::filesystem::path fresh_test_folder(const std::string& kind) {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("deltsar-" + kind + "-" + test + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A player who answers nothing: every box closes at once, every question is cancelled.
class NoPlayer : public ui::Automation {
  public:
    void run_modal(ui::Form&) override {}
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
};

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
