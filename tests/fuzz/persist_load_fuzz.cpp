// SPDX-License-Identifier: GPL-3.0-or-later
// The save file's loading under a fuzzer, from the file on disk through its reading and the size bound
// to the parser: no input may crash it, and whatever it accepts must save, within the size bound, as a
// file that loads back to the same game.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/save/save_file.h"
#include "game/save/save_format.h"

namespace {

// One file for the whole run, rewritten with every input and removed when the run ends.
const std::string& input_file() {
    static const std::string path = [] {
        std::string name = (std::filesystem::temp_directory_path() / "deltsar-fuzz-XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd < 0) std::abort();
        close(fd);
        std::atexit([] { unlink(input_file().c_str()); });
        return name;
    }();
    return path;
}

void put_into_file(std::string_view bytes) {
    const int fd = open(input_file().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) std::abort();
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written <= 0) std::abort();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    put_into_file(std::string_view(reinterpret_cast<const char*>(data), size));
    GameState loaded;
    if (read_save_file(input_file(), loaded)) return 0;
    if (size > kMaxSaveFileBytes) std::abort();
    const std::string saved = save_file_text(loaded);
    if (saved.size() > kMaxSaveFileBytes) std::abort();
    GameState again;
    if (read_save_file_text(saved, again)) std::abort();
    if (save_file_text(again) != saved) std::abort();
    return 0;
}
