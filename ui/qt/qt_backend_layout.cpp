// SPDX-License-Identifier: GPL-3.0-or-later
// The two layouts of the screens beside the main screen: each in a window of its own, or all in one
// window; what each does to open, hide and bring a screen forward, and the change from one to the other.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/qt/dock_host.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/settings_file.h"

namespace ui::qt {

namespace {

constexpr const char* kArrangementSetting = "windows/panels";

// Tells of every event of the main window, and whether it is a move.
class MoveWatch final : public QObject {
  public:
    explicit MoveWatch(std::function<void(const FormWindow&, bool)> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen_(static_cast<const FormWindow&>(*watched), event->type() == QEvent::Move);
        return false;
    }

  private:
    std::function<void(const FormWindow&, bool)> seen_;
};

}  // namespace

// Modal screens stay dialogs of their own in both layouts.
bool QtBackend::in_dock_layout(const FormWindow& window) const {
    return layout_ == WindowLayout::docked && !window.form().in_modal_run();
}

bool QtBackend::is_open(const FormWindow& window) const {
    if (host_ && host_->holds(window)) return host_->shows(window) && host_->isVisible();
    return window.isVisible();
}

DockHost& QtBackend::dock_host() {
    if (!host_) {
        host_ = std::make_unique<DockHost>([this] {
            if (FormWindow* main = main_window()) main->form().player_close();
        });
        if (saved_places_) {
            if (const auto kept = read_setting(kArrangementSetting))
                host_->arrange(QByteArray::fromBase64(QByteArray::fromStdString(*kept)));
        }
    }
    return *host_;
}

void QtBackend::open_docked(FormWindow& window) {
    DockHost& host = dock_host();
    if (window.form().name() != main_name_) return host.open(window);
    host.hold_main(window);
    add_layout_choice(window);
    if (!host.isVisible()) {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        host.move(room.topLeft());
        host.show();
    }
}

void QtBackend::hide_window(FormWindow& window, bool discarded) {
    std::erase(put_aside_, &window.form());
    if (!host_ || !host_->holds(window)) {
        if (window.form().name() == main_name_ && !discarded) put_aside_companions();
        return window.hide();
    }
    if (window.form().name() != main_name_) {
        // The keyboard goes back to the main screen, as it does to the window that raised a closed window,
        // not to whatever control comes next in the one window.
        FormWindow* main = main_window();
        if (main && window.isAncestorOf(QApplication::focusWidget())) main->focus_as_fresh();
        return host_->close(window, discarded);
    }
    // The one window goes with its main screen: the game-over screen stands alone.
    window.hide();
    if (discarded) return host_->release_main(window);
    host_->hide();
}

void QtBackend::bring_forward(FormWindow& window) {
    QWidget& top = host_ && host_->holds(window) ? static_cast<QWidget&>(*host_) : window;
    if (top.isMinimized()) top.setWindowState(top.windowState() & ~Qt::WindowMinimized);
    if (&top != &window && window.form().name() != main_name_) host_->open(window);
    top.raise();
    top.activateWindow();
}

void QtBackend::save_arrangement() const {
    if (host_ && saved_places_)
        write_setting(kArrangementSetting, host_->arrangement().toBase64().toStdString());
}

void QtBackend::watch_main_moves(FormWindow& main) {
    if (!main_move_watch_) {
        main_move_watch_ = std::make_unique<MoveWatch>(
            [this](const FormWindow& main, bool moved) { follow_main(main, moved); });
    }
    main_at_ = main.pos();
    main_framed_ = false;
    main.installEventFilter(main_move_watch_.get());
}

// Only the screens still at their home follow; one the player moved stays where he put it. The moves of the
// window manager's framing are none of the player's: the main window is followed from where it stands once
// it is framed, which any of its events may be the first to show.
void QtBackend::follow_main(const FormWindow& main, bool moved) {
    // A window of a main screen gone is no longer the main window, and its screen not to be read.
    if (&main != main_window() || !main.isVisible()) return;
    if (main.frameGeometry() == main.geometry()) return;
    if (!main_framed_) {
        main_framed_ = true;
        main_at_ = main.pos();
        return;
    }
    if (!moved) return;
    const QPoint by = main.pos() - main_at_;
    main_at_ = main.pos();
    if (by.isNull()) return;
    for (auto& [form, window] : windows_) {
        if (window == &main || form->in_modal_run() || !window->isVisible() || window->isMinimized())
            continue;
        if (!homes_.still_home(form->name(), window->pos(), window->size())) continue;
        window->move(window->pos() + by);
        homes_.placed(form->name(), window->pos(), window->size(), main.pos());
    }
}

// The companions of a game that has ended are no use around the game-over screen, where they could not be
// used: they leave with the main window and come back with it.
void QtBackend::put_aside_companions() {
    for (auto& [form, window] : windows_) {
        if (window->form().name() == main_name_ || form->in_modal_run() || !window->isVisible()) continue;
        remember_place(*window);
        window->hide();
        put_aside_.push_back(form);
    }
}

void QtBackend::bring_back_companions() {
    const std::vector<const Form*> back = std::exchange(put_aside_, {});
    for (const Form* form : back) {
        FormWindow* window = window_of(*form);
        if (window && form->shown() && !is_open(*window)) open_window(*window);
    }
}

bool QtBackend::shows(const Form& form) const {
    if (std::find(put_aside_.begin(), put_aside_.end(), &form) != put_aside_.end()) return true;
    const FormWindow* window = window_of(form);
    if (!window) return false;
    if (host_ && host_->holds(*window)) return host_->shows(*window);
    return window->isVisible();
}

// Each screen open beside the main screen gets a new window in the new layout, built from its screen as
// any window is; the main screen first, so that the others open beside it.
void QtBackend::switch_layout(WindowLayout layout) {
    if (layout == layout_) return;
    std::vector<Form*> open;
    for (auto& [form, window] : windows_) {
        if (form->in_modal_run() || !form->shown()) continue;
        if (form->name() == main_name_)
            open.insert(open.begin(), const_cast<Form*>(form));
        else
            open.push_back(const_cast<Form*>(form));
    }
    for (Form* form : open) {
        FormWindow* window = windows_.at(form);
        if (is_open(*window)) close_window(*window);
        hide_window(*window, true);
        window->detach();
        raisers_.erase(window);
        windows_.erase(form);
        window->deleteLater();
    }
    put_aside_.clear();
    if (host_) {
        save_arrangement();
        host_->hide();
        host_.release()->deleteLater();
    }
    layout_ = layout;
    if (open.empty()) return;
    FormWindow& main = window_for(*open.front());
    open_window(main);
    bring_forward(main);
    open.erase(open.begin());
    open_when_framed(main, open);
}

// The companions are placed beside the main window by its frame: they wait until the window manager has
// framed it (at most a second).
void QtBackend::open_when_framed(FormWindow& main, const std::vector<Form*>& companions) {
    std::vector<std::weak_ptr<Form>> waiting;
    for (Form* form : companions) waiting.push_back(form->weak_from_this());
    auto* wait = new QTimer(&main);
    wait->setInterval(20);
    QObject::connect(wait, &QTimer::timeout, &main, [this, &main, wait, waiting, tries = 0]() mutable {
        const bool framed = layout_ == WindowLayout::docked || main.frameGeometry() != main.geometry();
        if (!framed && ++tries < 50) return;
        wait->deleteLater();
        for (const auto& weak : waiting) {
            const auto form = weak.lock();
            if (!form || !form->live() || !form->shown()) continue;
            FormWindow& window = window_for(*form);
            if (!is_open(window)) open_window(window);
        }
    });
    wait->start();
}

void QtBackend::offer_layout_choice(const QString& text, std::function<void(WindowLayout)> chosen) {
    layout_choice_text_ = text;
    layout_chosen_ = std::move(chosen);
}

// The choice is the main screen's right-click menu, in both layouts.
void QtBackend::add_layout_choice(FormWindow& main) {
    if (layout_choice_text_.isEmpty() || !main.actions().isEmpty()) return;
    auto* one_window = new QAction(layout_choice_text_, &main);
    one_window->setCheckable(true);
    one_window->setChecked(layout_ == WindowLayout::docked);
    QObject::connect(one_window, &QAction::triggered, &main, [this](bool checked) {
        const WindowLayout chosen = checked ? WindowLayout::docked : WindowLayout::floating;
        // The menu's own action is the main window's: it goes with it, after the menu has closed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, chosen] {
                switch_layout(chosen);
                if (layout_chosen_) layout_chosen_(chosen);
            },
            Qt::QueuedConnection);
    });
    main.addAction(one_window);
    main.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace ui::qt
