// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/process_timing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// A private runtime directory for the programs measured, as a desktop session gives them, removed when the
// benchmark ends.
class RuntimeDir {
  public:
    RuntimeDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deltsar-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~RuntimeDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& runtime_dir() {
    static const RuntimeDir dir;
    return dir.path();
}

}  // namespace

ProcessRun run_until_painted(const std::string& path, const std::string& until, const std::string& display) {
    const std::string hook = own_directory() + "/libdeltsar-paint-hook.so";
    // Made once in the benchmark, not anew in every child.
    const std::string& runtime = runtime_dir();
    const std::string peak_file = runtime + "/peak-kib";
    std::filesystem::remove(peak_file);
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb", 1);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
        setenv("LD_PRELOAD", hook.c_str(), 1);
        // A Russian desktop, whose questions and buttons the hook answers by their Russian texts.
        setenv("LANGUAGE", "ru", 1);
        setenv("DELTSAR_BENCH_UNTIL", until.c_str(), 1);
        setenv("DELTSAR_BENCH_PEAK_FILE", peak_file.c_str(), 1);
        // The offscreen platform's notes about the window features it lacks would fill the table.
        freopen("/dev/null", "w", stderr);
        // A program that never shows what is awaited ends here rather than hanging the benchmark.
        alarm(60);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " did not exit cleanly");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    long peak_kib = 0;
    if (!(std::ifstream(peak_file) >> peak_kib)) throw std::runtime_error(path + " did not report its peak");
    return {seconds, peak_kib};
}

std::string own_directory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}
