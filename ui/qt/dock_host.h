// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

class QDockWidget;

namespace ui::qt {

class FormWindow;

// The one window of the docked layout: the main screen in the middle and each companion screen in a panel
// of its own beside it, tabbed with the others at first; the player docks, tabs, floats or closes each panel
// as he likes. A panel that floats is still part of this window, and a screen's own window is the same
// widget in both layouts, so the screens do not know where they are shown.
class DockHost final : public QMainWindow {
  public:
    // `leave` is what the window's own close control does: leaving the game, as the main screen's does.
    explicit DockHost(std::function<void()> leave);

    void hold_main(FormWindow& main);
    // The main screen leaves the window (its screen was discarded); the window stays for the next one.
    void release_main(FormWindow& main);
    // The companion's panel shown and in front, with the screen's window in it.
    void open(FormWindow& companion);
    // The companion's panel hidden; its window leaves it when `release` is set (its screen was discarded).
    void close(FormWindow& companion, bool release);
    bool holds(const FormWindow& window) const;
    // Shown as far as the layout goes: the main screen held, a companion's panel open.
    bool shows(const FormWindow& window) const;

    // The panels' arrangement as the player left it, kept in the settings between runs.
    QByteArray arrangement() const;
    void arrange(const QByteArray& arrangement);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QDockWidget& dock_for(FormWindow& companion);
    // The window grows to hold the main screen and the panels open, within the desktop's free area.
    void fit_to_desktop();

    std::function<void()> leave_;
    FormWindow* main_ = nullptr;
    // The panels by screen name, kept for the run: a screen built anew comes back into its panel.
    std::map<std::string, QDockWidget*> docks_;
    std::map<const FormWindow*, QDockWidget*> held_;
};

}  // namespace ui::qt
