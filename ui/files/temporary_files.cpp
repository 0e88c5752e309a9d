// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/temporary_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "ui/files/interrupted.h"

namespace {

// Names temporary files and sweeps away those whose process has ended. The name is built from
// prefix, process number, dash, random hexadecimal part and suffix, and the sweep takes the same
// pattern apart to learn who made each file, so both sides must change together. A sweep has to
// run before this process makes its own temporary file, since its own number counts as gone.
constexpr std::string_view kPrefix = ".deltsar-";
constexpr std::string_view kSuffix = ".tmp";

std::string random_part() {
    static std::random_device source;
    // Two 32-bit draws make 64 bits, at most 16 hexadecimal digits; the 17th byte stays zero and
    // ends the text, as to_chars writes no terminator.
    const std::uint64_t number = (std::uint64_t{source()} << 32) | source();
    char text[17] = {};
    std::to_chars(text, text + 16, number, 16);
    return text;
}

// The process that made the name, from ".deltsar-PID-PART.tmp" (PART was a counter once, random now).
std::optional<pid_t> maker_of(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || dash + 1 == name.size()) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    // The number must reach right up to the dash, so ".deltsar-12x-ab.tmp" is refused. Zero and
    // negative numbers are refused because kill would take them for process groups.
    if (error != std::errc{} || end != name.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

bool gone(pid_t pid) {
    // Signal 0 only asks whether the process exists. EPERM means a living process of another user,
    // so its file stays.
    return pid == getpid() || (::kill(pid, 0) == -1 && errno == ESRCH);
}

}  // namespace

std::string temporary_name(const std::string& folder) {
    return (folder == "/" ? "" : folder) + "/" + std::string(kPrefix) + std::to_string(getpid()) + "-" +
           random_part() + std::string(kSuffix);
}

void remove_stale_temporaries(const std::string& folder, FileSystemCalls& calls) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto maker = maker_of(name);
        if (!maker || !gone(*maker)) continue;
        const std::string path = entry->path().string();
        // Only what a write leaves behind goes: a regular file; anything else of that name is somebody's.
        struct stat info {};
        if (retried([&] { return calls.lstat(path.c_str(), &info); }) != 0 || !S_ISREG(info.st_mode))
            continue;
        retried([&] { return calls.unlink(path.c_str()); });
    }
}
