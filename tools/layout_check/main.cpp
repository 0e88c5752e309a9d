// SPDX-License-Identifier: GPL-3.0-or-later
// deltsar-layout-check: plays scenarios through the real widgets and, at every `snap`, checks each shown
// screen for the faults of layout_faults. With --larger-font it plays them in the game's font one point
// larger, as a desktop set to a larger font shows them; with --dark in a dark palette; with --lang en in
// English; with --layout docked with the companions inside the main window.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/layout_check/layout_faults.h"
#include "tools/layout_check/look_options.h"
#include "tools/scenario/run_file.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_player.h"

namespace {

class LayoutCheckingPlayer final : public ui::qt::QtPlayer {
  public:
    using QtPlayer::QtPlayer;
    std::optional<std::string> snap(const std::string& dir, const std::string& name) override {
        if (auto problem = QtPlayer::snap(dir, name)) return problem;
        std::string faults;
        for (ui::Form* form : ui::Program::current().forms()) {
            ui::qt::FormWindow* window = backend().window_of(*form);
            if (!window || !window->isVisible()) continue;
            for (const auto& fault : layout_faults(*window)) faults += "\n    " + form->name() + " " + fault;
        }
        if (faults.empty()) return std::nullopt;
        return "a clean layout at " + name + ", found:" + faults;
    }
};

// "--lang CODE" before the other options: the language to play in, Russian without it.
std::string take_language(std::vector<std::string>& args) {
    if (args.size() < 2 || args.front() != "--lang") return "ru";
    std::string code = args[1];
    args.erase(args.begin(), args.begin() + 2);
    return code;
}

// "--layout floating|docked" after the language: the layout of the screens beside the main screen.
std::optional<ui::qt::WindowLayout> take_layout(std::vector<std::string>& args) {
    if (args.size() < 2 || args.front() != "--layout") return ui::qt::WindowLayout::floating;
    const auto layout = ui::qt::layout_named(args[1]);
    args.erase(args.begin(), args.begin() + 2);
    return layout;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string language = take_language(args);
    const auto layout = take_layout(args);
    const LookOptions look = take_look_options(args);
    if (args.size() < 2 || !layout || !scenario::speak_language(language)) {
        std::cerr << "usage: deltsar-layout-check [--lang ru|en] [--layout floating|docked] [--larger-font] "
                     "[--dark] SHOTS-DIR FILE...\n";
        return 2;
    }
    auto app = scenario::start_widgets(argc, argv);
    apply_look(look);
    // The scripts' texts are written in Russian: in another language only the layout is checked.
    scenario::RunOptions run{
        true, args[0],
        [](ui::qt::QtBackend& backend) { return std::make_unique<LayoutCheckingPlayer>(backend); },
        language != "ru"};
    run.layout = *layout;
    return scenario::run_files(std::vector<std::string>(args.begin() + 1, args.end()), run);
}
