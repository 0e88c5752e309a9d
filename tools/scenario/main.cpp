// SPDX-License-Identifier: GPL-3.0-or-later
// deltsar-scenario: plays scenario scripts against the game, headless or through the real widgets.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/scenario/run_file.h"

namespace {

// Turns the command line into one run over a list of scenario scripts and hands back the exit
// status. parse_options fills an Options, or gives nothing when the arguments have a form it does
// not know or name no script. main then chooses the language, creates the Qt application when
// widgets are asked for, and leaves the playing to run_files. The application has to exist before
// the first widget is made, and it stays alive until run_files has returned.
struct Options {
    bool gui = false;
    std::string shots;
    // Russian unless the command line says otherwise: a script plays the same on every desktop.
    std::string language = "ru";
    bool find_russian = false;
    ui::qt::WindowLayout layout = ui::qt::WindowLayout::floating;
    std::vector<std::string> files;
};

std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--gui") {
            options.gui = true;
        } else if (arg == "--shots") {
            if (++i >= argc) return std::nullopt;
            // Made absolute at once, because run_file moves into each script's own directory while
            // it plays.
            options.shots = std::filesystem::absolute(argv[i]).string();
        } else if (arg == "--lang") {
            if (++i >= argc) return std::nullopt;
            options.language = argv[i];
        } else if (arg == "--layout") {
            // The index is advanced inside the condition, so --layout as the last argument ends in
            // nullopt just as an unknown name does, without reading past argc.
            const auto layout = ++i < argc ? ui::qt::layout_named(argv[i]) : std::nullopt;
            if (!layout) return std::nullopt;
            options.layout = *layout;
        } else if (arg == "--find-russian") {
            options.find_russian = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            options.files.push_back(arg);
        }
    }
    if (options.files.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse_options(argc, argv);
    if (!options || !scenario::speak_language(options->language)) {
        std::cerr
            << "usage: deltsar-scenario [--gui] [--shots DIR] [--lang ru|en] [--layout floating|docked]\n"
               "                        [--find-russian] FILE...\n";
        // Status 2 keeps a wrong command line apart from the 1 that run_files gives for failed
        // scripts.
        return 2;
    }
    std::unique_ptr<QApplication> app;
    if (options->gui) app = scenario::start_widgets(argc, argv);
    scenario::RussianTexts russian_texts;
    // The walk plays scripts written in Russian: their texts go unchecked.
    const scenario::RunOptions run{options->gui,
                                   options->shots,
                                   {},
                                   options->find_russian,
                                   options->find_russian ? &russian_texts : nullptr,
                                   options->layout};
    return scenario::run_files(options->files, run);
}
