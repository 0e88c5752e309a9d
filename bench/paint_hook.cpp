// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a measured program (LD_PRELOAD) by the benchmark, so that the program measured is the
// real one, started as a player starts it. It ends the process the moment the awaited window is first
// painted: the first window of all, or with DELTSAR_BENCH_UNTIL=main-screen the game's main screen, the
// game's questions answered on the way as a player would.
#include <unistd.h>
#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/paint_watch.h"

namespace {

constexpr const char* kMainScreenCaption = "Дельцарь 3.0";

void answer(QWidget& window) {
    if (auto* question = qobject_cast<QInputDialog*>(&window)) {
        question->setTextValue(question->labelText() == "Введите имя" ? "Бенч" : "30");
        question->accept();
        return;
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Играть") button->click();
    }
}

// The peak resident memory of this program alone, in KiB, where the benchmark reads it: a child's peak
// as wait4 reports it also counts the benchmark's own memory, copied by the fork.
void report_peak() {
    const char* file = std::getenv("DELTSAR_BENCH_PEAK_FILE");
    if (!file) return;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::ofstream(file) << std::stol(line.substr(6));
            return;
        }
    }
}

void window_painted(QWidget& window) {
    const char* until = std::getenv("DELTSAR_BENCH_UNTIL");
    const bool main_screen = until && std::strcmp(until, "main-screen") == 0;
    if (!main_screen || window.windowTitle() == kMainScreenCaption) {
        report_peak();
        _exit(0);
    }
    answer(window);
}

void watch_paints() {
    new PaintWatch(window_painted);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_paints)
