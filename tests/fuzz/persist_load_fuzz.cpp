// The save file's reader under a fuzzer: no input may crash it, and whatever it accepts must save, within
// the size bound, as a file that loads back to the same game.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameState loaded;
    if (read_save_file_text(bytes, loaded)) return 0;
    const std::string saved = save_file_text(loaded);
    if (saved.size() > kMaxSaveFileBytes) std::abort();
    GameState again;
    if (read_save_file_text(saved, again)) std::abort();
    if (save_file_text(again) != saved) std::abort();
    return 0;
}
