// The floor of start-up and memory: the least a Qt game shows at its start, one window of the main
// screen's size with a line of Cyrillic text in the game's font and a button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/qt/game_font.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::qt::use_game_font();
    QWidget window;
    window.setFixedSize(657, 462);
    QLabel line("Сколько вам лет?", &window);
    line.move(10, 10);
    QPushButton button("Играть", &window);
    button.move(10, 40);
    window.show();
    return QApplication::exec();
}
