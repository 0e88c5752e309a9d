// Дельцарь: the game on the desktop.
#include <QApplication>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/startup.h"
#include "art/drawings.h"
#include "ui/program.h"
#include "ui/qt/desktop_start.h"
#include "ui/qt/game_font.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_translations.h"
#include "ui/qt/saved_places.h"
#include "ui/qt/sized_icon.h"

namespace {

constexpr const char* kNoDesktop =
    "deltsar: игре нужен графический рабочий стол; запустите её в сеансе X11 или Wayland "
    "(там заданы переменные DISPLAY или WAYLAND_DISPLAY)";

}  // namespace

int main(int argc, char** argv) {
    StartRequest start;
    if (auto status = answer_command_line(argc, argv, DELTSAR_VERSION, std::cout, std::cerr, start))
        return *status;
    ui::qt::name_the_application(DELTSAR_APP_ID, "Дельцарь");
    const auto app = ui::qt::open_on_desktop(argc, argv, kNoDesktop);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::use_game_font();
    art::use_game_drawings();
    ui::qt::use_russian_qt_texts();
    QApplication::setWindowIcon(ui::qt::game_icon());
    ui::qt::QtBackend backend;
    backend.keep_places_across_runs(std::make_unique<ui::qt::SavedPlaces>());
    ui::Program::begin(backend);
    start_program(start);
    if (ui::Program::current().ended()) return 0;
    return QApplication::exec();
}
