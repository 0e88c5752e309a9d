// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dock_host.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <algorithm>

#include "ui/qt/form_window.h"

namespace ui::qt {

namespace {

// A screen's window in its panel, scrolled where the panel is smaller than the screen: every control stays
// reachable, the focused one scrolled into view. A screen the player may resize fills its panel.
class ScreenScroll final : public QScrollArea {
  public:
    explicit ScreenScroll(QWidget* parent) : QScrollArea(parent) { setFrameShape(QFrame::NoFrame); }
    void hold(FormWindow& window) {
        setWidgetResizable(window.form().style().resizable);
        setWidget(&window);
    }
    // The whole screen, not the scroll area's usual few hundred pixels.
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->size() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

// The panel's close box is the screen's own: the screen's handler decides, as for its window's close box.
class CompanionDock final : public QDockWidget {
  public:
    explicit CompanionDock(QWidget* parent) : QDockWidget(parent), scroll_(new ScreenScroll(this)) {
        setWidget(scroll_);
    }
    ScreenScroll& scroll() const { return *scroll_; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (QWidget* screen = scroll_->widget()) screen->close();
    }

  private:
    ScreenScroll* scroll_;
};

CompanionDock& companion_dock(QDockWidget& dock) {
    return static_cast<CompanionDock&>(dock);
}

}  // namespace

DockHost::DockHost(std::function<void()> leave) : leave_(std::move(leave)) {
    setObjectName("deltsar");
    setDockOptions(AnimatedDocks | AllowTabbedDocks | AllowNestedDocks);
    setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
    // The panels come and go with their screens only: no menu of panels to hide one behind the game's back.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DockHost::hold_main(FormWindow& main) {
    if (main_ != &main) {
        main_ = &main;
        main.setWindowFlags(Qt::Widget);
        setCentralWidget(&main);
        setWindowTitle(main.windowTitle());
        connect(&main, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    }
    main.show();
    fit_to_desktop();
}

void DockHost::release_main(FormWindow& main) {
    if (main_ != &main) return;
    disconnect(&main, nullptr, this, nullptr);
    takeCentralWidget();
    main_ = nullptr;
}

QDockWidget& DockHost::dock_for(FormWindow& companion) {
    const std::string& name = companion.form().name();
    QDockWidget*& dock = docks_[name];
    if (!dock) {
        dock = new CompanionDock(this);
        dock->setObjectName(QString::fromStdString(name));
        dock->hide();
        if (!restoreDockWidget(dock)) {
            // At first every panel shares one place at the right of the main screen, a tab each.
            QDockWidget* beside = nullptr;
            for (const auto& [other_name, other] : docks_) {
                if (other != dock && dockWidgetArea(other) == Qt::RightDockWidgetArea) beside = other;
            }
            addDockWidget(Qt::RightDockWidgetArea, dock);
            if (beside) tabifyDockWidget(beside, dock);
        }
    }
    return *dock;
}

void DockHost::open(FormWindow& companion) {
    QDockWidget& dock = dock_for(companion);
    auto& scroll = companion_dock(dock).scroll();
    if (scroll.widget() != &companion) {
        companion.setWindowFlags(Qt::Widget);
        scroll.hold(companion);
        held_[&companion] = &dock;
    }
    QDockWidget::DockWidgetFeatures features =
        QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    if (companion.form().style().close_box) features |= QDockWidget::DockWidgetClosable;
    dock.setFeatures(features);
    dock.setWindowTitle(companion.windowTitle());
    connect(&companion, &QWidget::windowTitleChanged, &dock, &QWidget::setWindowTitle, Qt::UniqueConnection);
    companion.show();
    dock.show();
    dock.raise();
    fit_to_desktop();
}

void DockHost::close(FormWindow& companion, bool release) {
    const auto held = held_.find(&companion);
    if (held == held_.end()) return;
    QDockWidget& dock = *held->second;
    dock.hide();
    // With no panel left beside it, the window is the main screen's again.
    const bool none_open =
        std::all_of(docks_.begin(), docks_.end(), [](const auto& entry) { return entry.second->isHidden(); });
    if (none_open && main_) resize(main_->size());
    if (!release) return;
    disconnect(&companion, nullptr, &dock, nullptr);
    companion_dock(dock).scroll().takeWidget();
    held_.erase(held);
}

bool DockHost::holds(const FormWindow& window) const {
    return main_ == &window || held_.contains(&window);
}

bool DockHost::shows(const FormWindow& window) const {
    if (window.isHidden()) return false;
    if (main_ == &window) return true;
    const auto held = held_.find(&window);
    return held != held_.end() && !held->second->isHidden();
}

QByteArray DockHost::arrangement() const {
    return saveState();
}

void DockHost::arrange(const QByteArray& arrangement) {
    restoreState(arrangement);
}

// The main screen and the widest panel open beside it, or the tallest below it: a panel shown just now has
// no place in the window's layout yet, so its own size is counted.
void DockHost::fit_to_desktop() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || !main_) return;
    QSize wanted = main_->size();
    int beside = 0;
    int below = 0;
    // Panels that share a place show their tabs above them.
    int tabs = 0;
    for (const QTabBar* bar : findChildren<QTabBar*>()) tabs = std::max(tabs, bar->sizeHint().height());
    for (const auto& [name, dock] : docks_) {
        if (dock->isHidden() || dock->isFloating()) continue;
        QSize panel = dock->sizeHint();
        if (!tabifiedDockWidgets(dock).isEmpty()) panel.rheight() += tabs;
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
            beside = std::max(beside, panel.width());
            wanted.setHeight(std::max(wanted.height(), panel.height()));
        } else {
            below = std::max(below, panel.height());
            wanted.setWidth(std::max(wanted.width(), panel.width()));
        }
    }
    constexpr int kSeparator = 8;
    if (beside > 0) wanted.rwidth() += beside + kSeparator;
    if (below > 0) wanted.rheight() += below + kSeparator;
    const QSize frame = frameGeometry().size() - size();
    const QSize room = screen->availableGeometry().size() - frame;
    resize(wanted.expandedTo(size()).boundedTo(room));
}

void DockHost::closeEvent(QCloseEvent* event) {
    event->ignore();
    leave_();
}

}  // namespace ui::qt
