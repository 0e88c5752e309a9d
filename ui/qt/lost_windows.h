// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace ui::qt {

// Watches for a top-level window whose native window goes away while it is shown: destroyed by the X
// server at another client's request (a window manager or compositor gone wrong), or by Qt. Qt keeps such
// a widget for shown and its modal loop waiting; the watch hands it to `lost` once Qt has let it go.
class LostWindows final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit LostWindows(std::function<void(QWidget&)> lost);
    ~LostWindows() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(QWidget&)> lost_;
};

}  // namespace ui::qt
