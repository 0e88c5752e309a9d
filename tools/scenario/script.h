// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Line {
    int number = 0;
    std::vector<Token> tokens;
};

// Splits one line of a script into tokens; nothing when the line cannot be parsed (`error` says why).
// `dir` replaces %DIR% inside string tokens, `data` replaces %DATA%.
std::optional<std::vector<Token>> tokenize(const std::string& text, const std::string& dir,
                                           std::string& error, const std::string& data = {});

// The commands of a script, without blank and comment lines.
struct Script {
    std::string file;
    std::vector<Line> lines;
    std::optional<Line> broken;  // the first line that cannot be parsed
    std::string broken_reason;
};

Script read_script(const std::string& path, bool& readable, const std::string& data = {});

}  // namespace scenario
