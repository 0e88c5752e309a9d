// Дельцарь: the game on the desktop.
#include <QApplication>

#include "core/startup.h"
#include "ui/program.h"
#include "ui/qt/qt_backend.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("deltsar");
    QApplication::setApplicationDisplayName("Дельцарь");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::QtBackend backend;
    ui::Program::begin(backend);
    start_program();
    if (ui::Program::current().ended()) return 0;
    return QApplication::exec();
}
