// SPDX-License-Identifier: GPL-3.0-or-later
// deltsar-soak: a seeded monkey plays the game headless and checks the state after every step.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "screens/module1.h"
#include "tools/soak/monkey.h"

namespace {

struct Options {
    long steps = 20000;
    std::uint64_t seed = 1;
    std::string script;
    long memory_every = 0;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--steps") {
            options.steps = std::stol(value);
        } else if (flag == "--seed") {
            options.seed = std::stoull(value);
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--memory-every") {
            options.memory_every = std::stol(value);
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// The game's resident memory now and at its peak, in KiB, as the kernel counts them.
std::string memory_figures() {
    std::ifstream status("/proc/self/status");
    std::string now;
    std::string peak;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::to_string(std::stol(line.substr(6)));
        if (line.rfind("VmHWM:", 0) == 0) peak = std::to_string(std::stol(line.substr(6)));
    }
    return "resident " + now + " KiB, peak " + peak + " KiB";
}

// The monkey saves, autosaves, enters the hall of fame and keeps window places as a player would: all of
// that goes into the scratch folder, never into the home of whoever runs the soak.
void use_places_in(const std::filesystem::path& scratch) {
    for (const char* variable :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const auto place = scratch / "places" / variable;
        std::filesystem::create_directories(place);
        setenv(variable, place.c_str(), 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: deltsar-soak [--steps N] [--seed S] [--script FILE] [--memory-every N]\n";
        return 2;
    }
    const bool script_asked = !options.script.empty();
    options.script = std::filesystem::absolute(script_asked ? options.script : "soak-failure.scn").string();
    // The game's saves go into a scratch directory of their own, the steps written down beside it.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("deltsar-soak-" + std::to_string(getpid()));
    const auto replay = scratch.string() + "-steps";
    std::filesystem::create_directories(scratch);
    std::filesystem::create_directories(replay);
    std::filesystem::current_path(scratch);
    use_places_in(scratch);

    const auto began = std::chrono::steady_clock::now();
    reset_module1();
    ReplayLog log(replay, options.seed);
    Monkey monkey(options.seed, options.steps, log);
    if (options.memory_every > 0) {
        monkey.report_every(options.memory_every, [](long steps) {
            std::cout << "after " << steps << " steps: " << memory_figures() << std::endl;
        });
    }
    const auto failure = monkey.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (failure || script_asked) log.write_script(options.script);
    std::filesystem::remove_all(scratch);
    std::filesystem::remove_all(replay);
    if (failure) {
        std::cout << "seed " << options.seed << ", " << *failure << "\n"
                  << "the steps up to it: " << options.script << "\n0 passed, 1 failed" << std::endl;
        return 1;
    }
    std::cout << "soak of " << options.steps << " steps with seed " << options.seed << " clean in " << seconds
              << " s, " << memory_figures() << "\n1 passed, 0 failed" << std::endl;
    return 0;
}
