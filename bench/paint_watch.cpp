// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/paint_watch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

PaintWatch::PaintWatch(std::function<void(QWidget&)> painted) : painted_(std::move(painted)) {
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    // qApp is null once the application is gone, and the watch may outlive it.
    if (qApp) qApp->removeEventFilter(this);
}

void PaintWatch::after_paint(QWidget& window, std::function<void()> then) {
    if (!seen_.count(&window)) {
        // A second call before the paint replaces the first callback.
        waiting_[&window] = std::move(then);
        return;
    }
    QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint && event->type() != QEvent::Hide) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    if (event->type() == QEvent::Hide) {
        seen_.erase(window);
        waiting_.erase(window);
        return false;
    }
    if (!seen_.insert(window).second) return false;
    // The window paints itself and its children in this one event and flushes the result right after it;
    // a queued call runs once all of that is done.
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QWidget>(window)] {
            if (guard) window_painted(*guard);
        },
        Qt::QueuedConnection);
    return false;
}

void PaintWatch::window_painted(QWidget& window) {
    const auto it = waiting_.find(&window);
    if (it == waiting_.end()) {
        if (painted_) painted_(window);
        return;
    }
    // Taken out of the map before it runs, because the callback may itself register a new waiter
    // or hide the window, and both change the map.
    const std::function<void()> then = std::move(it->second);
    waiting_.erase(it);
    then();
}
