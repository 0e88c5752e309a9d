// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ui {

// What the player was doing when the file system refused: the same refusal reads differently.
enum class FileAction {
    read_file,
    write_file,
    read_folder,
};

// Why the file system refused, from its error number, in the player's words: "нет места на диске".
std::string file_error_cause(int error_number, FileAction action);

// Whether a drive's refusal means that nothing is there to read (no disc, not mounted any more), rather
// than something there that cannot be read.
bool drive_not_ready(int error_number);

}  // namespace ui
