// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/save_file.h"

#include "base/say.h"
#include "game/save/save_format.h"
#include "ui/files/file_reader.h"

std::optional<std::string> read_save_file(const std::string& path, GameState& loaded) {
    std::string bytes;
    if (auto problem = read_file_start(path, kMaxSaveFileBytes, bytes)) return problem;
    const auto problem = read_save_file_text(bytes, loaded);
    if (!problem) return std::nullopt;
    if (problem->line == 0) return problem->what;
    return words::say("save_file", "строка %1: %2").arg(problem->line).arg(problem->what);
}
