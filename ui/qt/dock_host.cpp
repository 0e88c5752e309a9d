// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dock_host.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>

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
    const bool was_open = !dock.isHidden();
    dock.show();
    dock.raise();
    if (!was_open) fit_to_desktop();
}

void DockHost::close(FormWindow& companion, bool release) {
    const auto held = held_.find(&companion);
    if (held == held_.end()) return;
    QDockWidget& dock = *held->second;
    dock.hide();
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

void DockHost::fit_to_desktop() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize frame = frameGeometry().size() - size();
    const QSize room = screen->availableGeometry().size() - frame;
    if (layout()) layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(room));
}

void DockHost::closeEvent(QCloseEvent* event) {
    event->ignore();
    leave_();
}

}  // namespace ui::qt
