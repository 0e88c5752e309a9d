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

}  // namespace ui
