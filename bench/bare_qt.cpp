// SPDX-License-Identifier: GPL-3.0-or-later
// The fair floor of start-up and memory: the least a Qt game shows before and at its main screen, in the
// game's font. It asks the player's name and age in input boxes and the difficulty in a dialog of three
// choices and a button, then shows a main window of the game's size and title with about as many controls as
// the game's main screen: figures, their captions and buttons.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/qt/game_font.h"

namespace {

void ask_difficulty() {
    QDialog dialog;
    dialog.setWindowTitle("Сложность игры");
    dialog.setFixedSize(300, 160);
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(QString("Уровень %1").arg(i + 1), &dialog))->setGeometry(10, 10 + i * 30, 200, 24);
    auto* play = new QPushButton("Играть", &dialog);
    play->setGeometry(10, 110, 120, 30);
    QObject::connect(play, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::qt::use_game_font();
    QInputDialog::getText(nullptr, "Дельцарь", "Введите имя");
    QInputDialog::getText(nullptr, "Дельцарь", "Сколько вам лет?");
    ask_difficulty();
    QWidget window;
    window.setWindowTitle("Дельцарь 3.0");
    window.setFixedSize(657, 462);
    constexpr int kRows = 20;
    for (int i = 0; i < kRows; ++i) {
        (new QLabel("Наличные", &window))->setGeometry(10, 10 + i * 22, 120, 20);
        auto* figure = new QLineEdit(QString::number(100000 + i), &window);
        figure->setReadOnly(true);
        figure->setGeometry(135, 10 + i * 22, 120, 20);
        (new QPushButton("Купить", &window))->setGeometry(270, 10 + i * 22, 120, 20);
    }
    window.show();
    return QApplication::exec();
}
