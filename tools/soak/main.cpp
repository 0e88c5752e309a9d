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
};

// Flags and values are read in pairs, and the loop stops short of a last argument without a
// partner. With `--steps 500 --seed`, argc is 4: the steps are stored, then the even argc makes
// the result false. A bare call has argc 1 and keeps the defaults.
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
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: deltsar-soak [--steps N] [--seed S] [--script FILE]\n";
        return 2;
    }
    const bool script_asked = !options.script.empty();
    // Made absolute before the working directory changes; a relative path would otherwise point
    // into the scratch directory.
    options.script = std::filesystem::absolute(script_asked ? options.script : "soak-failure.scn").string();
    // The game's saves go into a scratch directory of their own.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("deltsar-soak-" + std::to_string(getpid()));
    // The process id in the name keeps two soaks running at once out of each other's saves.
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);

    const auto began = std::chrono::steady_clock::now();
    // Comes before the Monkey, whose constructor seeds module1().random, so that the reset cannot
    // disturb the seeded generator.
    reset_module1();
    Monkey monkey(options.seed, options.steps);
    const auto failure = monkey.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(scratch);
    // A clean run leaves a script only when one was asked for by name.
    if (failure || script_asked) {
        std::ofstream out(options.script);
        for (const auto& line : monkey.script()) out << line << "\n";
    }
    if (failure) {
        std::cout << "seed " << options.seed << ", " << *failure << "\n"
                  << "the steps up to it: " << options.script << "\n0 passed, 1 failed" << std::endl;
        return 1;
    }
    std::cout << "soak of " << options.steps << " steps with seed " << options.seed << " clean in " << seconds
              << " s\n1 passed, 0 failed" << std::endl;
    return 0;
}
