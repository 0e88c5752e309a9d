// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <set>

class QWidget;

// Watches every window of the application for the moment a player first sees it: its first paint since
// it was shown, once that paint has been flushed to the screen.
class PaintWatch final : public QObject {
  public:
    // `painted` hears of every window's first paint that nobody waits for.
    explicit PaintWatch(std::function<void(QWidget&)> painted = {});
    ~PaintWatch() override;

    // Runs `then` once `window` has been painted since it was last shown, or at once if it has.
    void after_paint(QWidget& window, std::function<void()> then);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void window_painted(QWidget& window);

    std::function<void(QWidget&)> painted_;
    std::set<const QWidget*> seen_;
    std::map<const QWidget*, std::function<void()>> waiting_;
};
