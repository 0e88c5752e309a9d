// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/lost_windows.h"

#include <xcb/xproto.h>

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui::qt {

namespace {

QWidget* top_level_on(WId native) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == native) return widget;
    }
    return nullptr;
}

QWidget* top_level_of(const QObject* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) return widget;
    }
    return nullptr;
}

}  // namespace

LostWindows::LostWindows(std::function<void(QWidget&)> lost) : lost_(std::move(lost)) {
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindows::~LostWindows() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The X server tells of a destroyed window and nothing more; Qt goes on drawing into it. Qt lets go of
// its native window after this event, and the widget is hidden as the Qt way of losing it has it.
bool LostWindows::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    QPointer<QWidget> widget = top_level_on(destroyed->window);
    if (!widget) return false;
    QTimer::singleShot(0, widget, [widget] {
        if (widget->windowHandle()) widget->windowHandle()->destroy();
    });
    return false;
}

// A native window goes away apart from its widget only when it is lost; Qt hides the widget with it. A
// widget that is still there and hidden once the event has been handled was lost (one being deleted is
// gone by then, one given a new native window is shown again).
bool LostWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::PlatformSurface || !watched->isWindowType()) return false;
    if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() !=
        QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        return false;
    QPointer<QWidget> widget = top_level_of(watched);
    if (!widget) return false;
    QTimer::singleShot(0, widget, [this, widget] {
        if (widget && !widget->isVisible()) lost_(*widget);
    });
    return false;
}

}  // namespace ui::qt
