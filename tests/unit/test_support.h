#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ui/automation.h"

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
