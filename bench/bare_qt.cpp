// The floor of start-up: a bare Qt program that shows one empty window of the main screen's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(657, 462);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
