#include "game/fame/hall_of_fame_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "game/fame/hall_of_fame_text.h"
#include "ui/files/file_reader.h"

namespace {

// Ten games of three difficulties fill a few kilobytes; far more is no hall of this game's.
constexpr std::size_t kLargestHall = 64 * 1024;

}  // namespace

HallRead read_hall_file(const std::string& path, const std::string& stamp) {
    FileSystemCalls& calls = system_calls();
    struct stat info {};
    if (calls.stat(path.c_str(), &info) != 0 && errno == ENOENT) return {};
    std::string bytes;
    const auto failure = read_file_start(path, kLargestHall, bytes, calls);
    if (!failure && bytes.size() <= kLargestHall) {
        if (auto hall = read_hall_text(bytes)) return {std::move(*hall), {}, true};
    }
    const std::string aside = path + ".povrezhden-" + stamp;
    if (calls.rename(path.c_str(), aside.c_str()) != 0) return {{}, {}, false};
    return {{}, aside, true};
}

std::optional<WriteFailure> write_hall_file(const std::string& path, const HallOfFame& hall) {
    return write_file(path, hall_text(hall));
}
