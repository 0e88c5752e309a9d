// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/run_file.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/language.h"
#include "art/drawings.h"
#include "screens/module1.h"
#include "tools/scenario/player_places.h"
#include "tools/scenario/runner.h"
#include "ui/headless/headless_backend.h"
#include "ui/qt/catalogue.h"
#include "ui/qt/game_font.h"

namespace scenario {

namespace {

// An automation that is created before the runner it hands its work to.
class Relay final : public ui::Automation {
  public:
    // Null until run_file has built the Runner. The methods below use it unchecked, so no modal
    // run or box may come before that.
    scenario::Runner* runner = nullptr;
    void run_modal(ui::Form& form) override { runner->run_modal(form); }
    void message_shown(const std::string& text, const std::string& title, ui::Icon icon) override {
        runner->message_shown(text, title, icon);
    }
    std::optional<std::string> answer_input(const std::string& prompt, const std::string& title,
                                            const std::string& default_text) override {
        return runner->answer_input(prompt, title, default_text);
    }
};

// The offscreen platform reports every window feature it lacks, and a test machine has no runtime
// directory; those notes say nothing about the game.
void quiet_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR")) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << "\n";
}

}  // namespace

std::optional<std::string> run_file(const std::string& file, const RunOptions& options) {
    // Declared first and so destroyed last: the runner and the backend are gone before the folders
    // are deleted and the environment is put back.
    const PlayerPlaces places;
    bool readable = false;
    const scenario::Script script = scenario::read_script(file, readable, places.data());
    if (!readable) return file + ":0: a readable script, found none";
    reset_module1();
    // The same seed for every run, so that a script which queues no draws of its own still plays
    // the same each time.
    module1().random.make_repeatable(1);
    Relay relay;
    std::unique_ptr<ui::Backend> backend;
    std::unique_ptr<ui::PlayerSide> player_owner;
    // A plain pointer to whichever object plays the user's part: with widgets player_owner holds
    // it, while headless the backend is itself the player side and is owned through backend.
    ui::PlayerSide* player = nullptr;
    if (options.gui) {
        auto qt = std::make_unique<ui::qt::QtBackend>(&relay);
        qt->use_layout(options.layout);
        player_owner = options.gui_player ? options.gui_player(*qt) : std::make_unique<ui::qt::QtPlayer>(*qt);
        player = player_owner.get();
        backend = std::move(qt);
    } else {
        auto headless = std::make_unique<ui::HeadlessBackend>(relay);
        player = headless.get();
        backend = std::move(headless);
    }
    ui::Program::begin(*backend);
    scenario::Runner runner(script, *player, options.gui, options.shots);
    relay.runner = &runner;
    runner.texts_unchecked = options.texts_unchecked;
    runner.russian_texts = options.russian_texts;
    if (options.russian_texts) options.russian_texts->begin_script(script);
    // Does the same reset, seeding and beginning as above, on the same backend. The capture by
    // reference holds because runner is declared after backend and is destroyed before it.
    runner.fresh_run = [&backend] {
        reset_module1();
        module1().random.make_repeatable(1);
        ui::Program::begin(*backend);
    };
    // A script runs in its own directory, where the file dialog's lists start, wherever it was started.
    std::error_code ignored;
    // Remembered so that it can be restored after the run. With the files a/one and b/two given as
    // relative paths, the second would otherwise be looked for under a.
    const auto started_in = std::filesystem::current_path(ignored);
    std::filesystem::current_path(std::filesystem::absolute(file).parent_path(), ignored);
    auto failure = runner.run();
    std::filesystem::current_path(started_in, ignored);
    ui::Program::begin(*backend);  // no screen of this run outlives its backend
    // Objects given to deleteLater wait for an event loop that may not be running here. Delivering
    // these events by hand destroys them while the backend still exists.
    if (options.gui) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failure;
}

int run_files(const std::vector<std::string>& files, const RunOptions& options) {
    int passed = 0;
    int failed = 0;
    for (const std::string& file : files) {
        if (const auto failure = run_file(file, options)) {
            std::cout << *failure << "\n";
            ++failed;
        } else {
            ++passed;
        }
    }
    const bool russian_left = options.russian_texts && !options.russian_texts->empty();
    if (options.russian_texts) options.russian_texts->report(std::cout);
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    // A walk that found texts gives 1 even when the line above says "0 failed".
    return failed == 0 && !russian_left ? 0 : 1;
}

std::unique_ptr<QApplication> start_widgets(int& argc, char** argv) {
    // An explicit platform or either kind of display is left to Qt. The variable has to be set
    // before QApplication is constructed, since that is when the platform is chosen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Installed ahead of the application so that notes printed while the platform starts are
    // filtered too.
    qInstallMessageHandler(quiet_platform_notes);
    auto app = std::make_unique<QApplication>(argc, argv);
    // Scripts open and close windows in turn within one process, and closing the last one must not
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::use_game_font();
    art::use_game_drawings();
    return app;
}

bool speak_language(const std::string& code) {
    const auto language = language_named(code);
    // For an unknown code language is empty and equals neither value, so nothing is installed and
    // the caller gets false.
    if (language == Language::english) ui::qt::use_english_texts(english_region(code, std::nullopt, {}));
    if (language == Language::russian) ui::qt::use_russian_counts();
    return language.has_value();
}

}  // namespace scenario
