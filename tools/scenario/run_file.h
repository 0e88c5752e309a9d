// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/scenario/russian_texts.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_player.h"

namespace scenario {

struct RunOptions {
    bool gui = false;
    std::string shots;
    // The player side through the widgets; the plain one when empty.
    std::function<std::unique_ptr<ui::qt::QtPlayer>(ui::qt::QtBackend&)> gui_player;
    // The scripts' expectations of texts go unchecked, as a play in another language needs.
    bool texts_unchecked = false;
    // A walk for the texts still in Russian, over every script.
    RussianTexts* russian_texts = nullptr;
    // With the widgets: the screens beside the main screen in windows of their own, or in the one window.
    ui::qt::WindowLayout layout = ui::qt::WindowLayout::floating;
};

// Runs one script as one program run, in the script's own directory; the failure, if any.
std::optional<std::string> run_file(const std::string& file, const RunOptions& options);

// Runs each script as its own program run; prints a line per failed script and "N passed, N failed", and
// gives the exit status: 0 when every script passed, 1 otherwise. A walk for Russian texts reports what it
// found before that last line, and any text found fails the run.
int run_files(const std::vector<std::string>& files, const RunOptions& options);

// The application that the widgets need, on the offscreen platform where there is no display.
std::unique_ptr<QApplication> start_widgets(int& argc, char** argv);

// "ru" plays the scripts as the game is written, "en" through its English catalogue, whatever the desktop's
// language or the player's settings; false for a code the game does not know.
bool speak_language(const std::string& code);

}  // namespace scenario
