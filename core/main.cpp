// Дельцарь: the game on the desktop.
#include <QApplication>

#include "art/drawings.h"
#include "core/startup.h"
#include "ui/program.h"
#include "ui/qt/game_font.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_translations.h"
#include "ui/qt/sized_icon.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("deltsar");
    // show_game_over hides the main screen before its own window opens, so the loss of the last
    // visible window must not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::use_game_font();
    art::use_game_drawings();
    ui::qt::use_russian_qt_texts();
    QApplication::setWindowIcon(ui::qt::game_icon());
    ui::qt::QtBackend backend;
    ui::Program::begin(backend);
    start_program();
    // The program may already have ended during start_program; a quit requested before exec()
    // would not stop the loop it starts.
    if (ui::Program::current().ended()) return 0;
    return QApplication::exec();
}
