// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/fully_drawn.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

void settle_until_drawn() {
    // A desktop that keeps talking is cut off after a second, far beyond any frame.
    constexpr int kLongest = 1000;
    QElapsedTimer waited;
    waited.start();
    bool busy = true;
    while (busy && waited.elapsed() < kLongest) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        busy = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
    }
}
