// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_backend.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/qt/dock_host.h"
#include "ui/qt/form_window.h"
#include "ui/qt/lost_windows.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/saved_places.h"
#include "ui/qt/task_bar.h"
#include "ui/qt/window_placement.h"

namespace ui::qt {

namespace {

// Notes the screen of every mouse press and key press, whichever window the window manager calls active;
// presses in a box leave the screen that raised it noted.
class InputWatch final : public QObject {
  public:
    explicit InputWatch(QPointer<QWidget>& last) : last_(last) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
        if (!input || !watched->isWidgetType()) return false;
        // A screen docked in the one window is a widget inside it: the nearest screen counts.
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            if (auto* screen = dynamic_cast<FormWindow*>(widget)) {
                last_ = screen;
                break;
            }
            if (widget->isWindow() && widget->parentWidget() == nullptr) break;
        }
        return false;
    }

  private:
    QPointer<QWidget>& last_;
};

}  // namespace

QtBackend::QtBackend(Automation* automation)
    : automation_(automation), input_watch_(std::make_unique<InputWatch>(last_input_)) {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(input_watch_.get());
    lost_windows_ = std::make_unique<LostWindows>([this](QWidget& widget) { window_lost(widget); });
}

QtBackend::~QtBackend() {
    lost_windows_.reset();
    main_move_watch_.reset();
    save_arrangement();
    for (auto& [form, window] : windows_) delete window;
    for (auto& [name, window] : kept_) delete window;
}

// A window is built when its screen is first shown or looked at: the screens that the start-up fills
// without showing them cost the start nothing.
void QtBackend::form_created(Form&) {}

FormWindow& QtBackend::window_for(Form& form) {
    FormWindow*& window = windows_[&form];
    if (!window) window = kept_window(form);
    if (!window) window = new FormWindow(form);
    return *window;
}

FormWindow* QtBackend::kept_window(Form& form) {
    const auto kept = kept_.find(form.name());
    if (kept == kept_.end()) return nullptr;
    FormWindow* window = kept->second;
    kept_.erase(kept);
    if (!window->fits(form)) {
        window->deleteLater();
        return nullptr;
    }
    window->attach(form);
    return window;
}

void QtBackend::form_discarded(Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* window = it->second;
    if (is_open(*window)) close_window(*window);
    hide_window(*window, true);
    // The discarding handler may still be running inside one of the window's widgets.
    window->detach();
    raisers_.erase(window);
    windows_.erase(it);
    keep_or_delete(form, window);
}

// The window of a screen that comes back every season waits for the next instance instead of being built
// anew; the model has discarded the instance all the same.
void QtBackend::keep_or_delete(const Form& form, FormWindow* window) {
    if (!window->outlives_instance()) return window->deleteLater();
    FormWindow*& kept = kept_[form.name()];
    if (kept) kept->deleteLater();
    kept = window;
}

void QtBackend::form_changed(Form& form) {
    FormWindow* window = form.shown() ? &window_for(form) : window_of(form);
    if (!window) return;
    window->sync_form();
    if (!form.shown()) {
        if (is_open(*window)) close_window(*window);
        hide_window(*window);
        return;
    }
    // A window already open and holding the keyboard is in front: a change of its size or title asks for
    // no new stacking or activation from the window manager.
    if (is_open(*window) && window->isActiveWindow()) return;
    if (!is_open(*window)) open_window(*window);
    bring_forward(*window);
}

void QtBackend::form_raised(Form& form) {
    FormWindow* window = window_of(form);
    if (!window || !is_open(*window)) return;
    bring_forward(*window);
    window->focus_as_fresh();
}

void QtBackend::open_window(FormWindow& window) {
    const bool modal = window.form().in_modal_run();
    if (!modal && main_name_.empty()) main_name_ = window.form().name();
    raisers_[&window] = modal ? raiser(&window) : nullptr;
    if (!modal) window.keep_clicks_off_the_keyboard();
    if (in_dock_layout(window))
        open_docked(window);
    else
        open_floating(window);
    window.focus_first();
    if (window.form().name() == main_name_) bring_back_companions();
}

void QtBackend::open_floating(FormWindow& window) {
    const bool modal = window.form().in_modal_run();
    window.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    const bool made = window.testAttribute(Qt::WA_WState_Created);
    // Placed before its native window is made, so that the window manager is told the place as the
    // program's own even where it is the desktop's corner, which a move of a made window would not change.
    place(window);
    // An ordinary window of the game, not a utility window: window managers keep those over the main
    // window for good. Told before its native window is first mapped.
    if (!window.form().style().task_bar_entry && !made) leave_out_of_task_bar(window);
    // A modal screen stays above the screen that raised it, whatever the window manager's stacking.
    window.winId();
    const QWidget* from = raisers_[&window];
    if (window.windowHandle())
        window.windowHandle()->setTransientParent(from && from->isVisible() ? from->window()->windowHandle()
                                                                            : nullptr);
    window.show();
    if (window.form().name() != main_name_) return;
    watch_main_moves(window);
    add_layout_choice(window);
}

void QtBackend::close_window(FormWindow& window) {
    if (in_dock_layout(window))
        save_arrangement();
    else if (!window.form().in_modal_run() || window.form().style().resizable)
        remember_place(window);
    const QPointer<QWidget> from = raisers_[&window];
    if (from && from->isVisible()) from->activateWindow();
}

// The window's own place, without the frame: a window built anew is placed before the window manager has
// framed it, so its frame's place would come back as the window's own, a title bar higher each time.
void QtBackend::remember_place(const FormWindow& window) {
    // Where the platform does not tell a window's place, every place would be the desktop's corner.
    if (!places_are_real(QGuiApplication::platformName())) return;
    const std::string& name = window.form().name();
    if (homes_.still_home(name, window.pos(), window.size())) {
        places_.erase(name);
        if (saved_places_) saved_places_->forget(name);
        return;
    }
    places_[window.form().name()] = window.geometry();
    if (saved_places_) saved_places_->write(window.form().name(), window.geometry());
}

namespace {

// Room above a window's own place for the title bar of any window manager's frame.
constexpr int kTitleBarRoom = 16;

// The window and the whole title bar of its frame on one screen's free area: a place at the desktop's very
// corner, as a platform that tells no places writes, would put the title bar above the screen.
bool on_a_screen(const QRect& place) {
    const QRect framed = place.adjusted(0, -kTitleBarRoom, 0, 0);
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->availableGeometry().contains(framed); });
}

}  // namespace

void QtBackend::keep_places_across_runs(std::unique_ptr<SavedPlaces> saved) {
    saved_places_ = std::move(saved);
    if (!places_are_real(QGuiApplication::platformName())) return;
    for (const auto& [screen, place] : saved_places_->read()) {
        if (on_a_screen(place)) places_[screen] = place;
    }
}

namespace {

// A window's size with the window manager's frame; before its first showing, the main window's frame.
QSize outer_size(const QWidget& window, const QWidget* main) {
    if (window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry().size() != window.size())
        return window.frameGeometry().size();
    if (!main) return window.size();
    const QWidget& framed = *main->window();
    return window.size() + framed.frameGeometry().size() - framed.size();
}

// Where a window stands on the desktop, frame and all; a screen docked in the one window, without one.
QRect on_desktop(const QWidget& widget) {
    if (widget.isWindow()) return widget.frameGeometry();
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

// Where the window itself stands in its frame of the given outer size: the frame's borders are taken as
// even but for the title bar.
QPoint frame_to_client(QSize outer, QSize size) {
    const int border = (outer.width() - size.width()) / 2;
    return {border, outer.height() - size.height() - border};
}

// The window put with its own rectangle where a frame of the given outer size puts it: every window manager
// takes a window's own rectangle as such.
void put_client_in(QWidget& window, QPoint frame_at, QSize outer, QSize size) {
    window.setGeometry(QRect(frame_at + frame_to_client(outer, size), size));
}

// The window put with its frame's corner at `frame_at`. While no frame is known yet (the main window hidden
// or not yet framed), a window not yet made is put by its frame's corner, and the window manager puts the
// frame there: put by its own rectangle as if it had no frame, it would have its title bar a title bar
// higher, above the desktop at its top. A made window that was never framed would take that move as its own
// place, so it is put by its own rectangle.
void put_frame_at(QWidget& window, QPoint frame_at, QSize outer, QSize size) {
    if (outer != size || window.testAttribute(Qt::WA_WState_Created))
        return put_client_in(window, frame_at, outer, size);
    window.resize(size);
    window.move(frame_at);
}

// The outer size to find room for: while no frame is known, with borders and a usual title bar.
QSize room_for(QSize outer, QSize size) {
    return outer == size ? outer + QSize(2, 24) : outer;
}

QRect free_area(const QWidget* near) {
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The part of the main window that the screens beside it leave uncovered, on the desktop.
QRect kept_in_view(const FormWindow& main) {
    const Rect& part = main.form().kept_in_view();
    if (part.w <= 0 || part.h <= 0) return on_desktop(main);
    return {main.mapToGlobal(QPoint(part.x, part.y)), QSize(part.w, part.h)};
}

}  // namespace

void QtBackend::place(FormWindow& window) {
    FormWindow* main = main_window();
    const QSize outer = outer_size(window, main && main != &window ? main : nullptr);
    const QRect room = free_area(main ? main : &window);
    if (window.form().in_modal_run()) return place_modal(window, outer, room);
    const auto remembered = places_.find(window.form().name());
    if (remembered != places_.end()) return put_back(window, remembered->second, outer, room);
    if (!main) return;
    if (main == &window) return window.move(main_home(room));
    // Its home is kept from the main window's own place whether or not that is framed yet: the same frame
    // unknown on both sides leaves it where it was.
    const QPoint at = keep_inside(home(window, *main, outer, room), outer, room);
    put_client_in(window, at, outer, window.size());
    homes_.placed(window.form().name(), at, window.size(), main->pos());
}

// Over the screen that raised it; a screen to be read beside its raiser, beside it, clear of what the
// raiser keeps in view, where the desktop has room. A screen the player may resize opens at the size he
// last gave it.
void QtBackend::place_modal(FormWindow& window, QSize outer, const QRect& room) {
    const QWidget* over = centre_of(raisers_[&window]);
    if (!over) return;
    // The frame of the screen that raised it tells the frame while the main window's is not known.
    if (outer == window.size() && over->isVisible()) outer = outer_size(window, over);
    const auto remembered = places_.find(window.form().name());
    if (window.form().style().resizable && remembered != places_.end()) {
        outer += remembered->second.size() - window.size();
        window.resize(remembered->second.size());
    }
    const QSize needed = room_for(outer, window.size());
    const QRect raiser = on_desktop(*over);
    if (!window.form().style().beside_raiser)
        return put_frame_at(window, centre_over(needed, raiser, room), outer, window.size());
    const auto* screen = dynamic_cast<const FormWindow*>(over);
    const QRect kept = screen ? kept_in_view(*screen) : raiser;
    std::vector<QRect> open;
    for (const auto& [form, other] : windows_) {
        if (other != &window && other != over && other->isVisible() && other->isWindow())
            open.push_back(other->frameGeometry());
    }
    put_frame_at(window, place_beside_main(needed, raiser, kept, open, room), outer, window.size());
}

// The screen's home beside the main window; a screen without one takes the first place clear of the
// main window and of the screens open.
QPoint QtBackend::home(const FormWindow& window, const FormWindow& main, QSize outer,
                       const QRect& room) const {
    if (const auto offset = homes_.offset(window.form().name())) return main.pos() + *offset;
    std::vector<QRect> open;
    for (const auto& [form, other] : windows_) {
        if (other != &window && other != &main && other->isVisible() && !form->in_modal_run())
            open.push_back(other->frameGeometry());
    }
    return place_beside_main(outer, main.frameGeometry(), kept_in_view(main), open, room);
}

// Kept inside the free area by its frame. A window the player may resize gets its size back too.
void QtBackend::put_back(FormWindow& window, const QRect& client, QSize outer, const QRect& room) {
    const bool resizable = window.minimumSize() != window.maximumSize();
    const QSize size = resizable ? client.size() : window.size();
    outer += size - window.size();
    const QPoint frame_at = keep_inside(client.topLeft() - frame_to_client(outer, size), outer, room);
    put_client_in(window, frame_at, outer, size);
}

QWidget* QtBackend::raiser(const QWidget* except) const {
    const auto& runs = Program::current().modal_runs();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        FormWindow* window = window_of(**run);
        if (window && window != except && window->isVisible()) return window;
    }
    for (const QWidget* chosen : {last_input_.data(), QApplication::activeWindow()}) {
        for (const auto& [form, window] : windows_) {
            if (window == chosen && window != except && window->isVisible()) return window;
        }
    }
    FormWindow* main = main_window();
    return main && main != except && main->isVisible() ? main : nullptr;
}

const QWidget* QtBackend::centre_of(const QWidget* raiser) const {
    const FormWindow* main = main_window();
    if (main && !main->isVisible()) return main;
    return raiser;
}

FormWindow* QtBackend::main_window() const {
    for (const auto& [form, window] : windows_) {
        if (form->name() == main_name_) return window;
    }
    return nullptr;
}

void QtBackend::window_lost(QWidget& widget) {
    // Qt took the window from view without the widget's own hide: until that has run, a box's loop waits
    // on and showing the widget again does nothing.
    widget.hide();
    if (auto* box = qobject_cast<QDialog*>(&widget)) return box->reject();
    // The one window lost is the main screen's window lost; shown again, it gets a new native window.
    if (host_ && &widget == host_.get()) {
        FormWindow* main = main_window();
        if (main && main->form().shown()) main->form().window_lost();
        return;
    }
    // Only the windows of live screens are listed; a discarded screen's window may outlive its screen.
    const bool listed = std::any_of(windows_.begin(), windows_.end(),
                                    [&](const auto& entry) { return entry.second == &widget; });
    if (!listed) return;
    auto& window = static_cast<FormWindow&>(widget);
    const auto form = window.form().shared_from_this();
    if (!form->shown()) return;
    close_window(window);
    form->window_lost();
    FormWindow* still = form->live() && form->shown() ? window_of(*form) : nullptr;
    if (still && !is_open(*still)) open_window(*still);
}

void QtBackend::control_changed(Control& control) {
    if (FormWindow* window = window_of(control.form())) window->sync(control);
}

void QtBackend::run_modal(Form& form) {
    QEventLoop loop;
    loops_[&form] = &loop;
    if (automation_) QTimer::singleShot(0, &loop, [this, &form] { automation_->run_modal(form); });
    if (form.in_modal_run()) loop.exec();
    loops_.erase(&form);
}

void QtBackend::end_modal_run(Form& form) {
    const auto it = loops_.find(&form);
    if (it != loops_.end()) it->second->exit();
    if (FormWindow* window = window_of(form)) window->setWindowModality(Qt::NonModal);
}

namespace {
Icon icon_of(QMessageBox::Icon icon) {
    if (icon == QMessageBox::Critical) return Icon::error;
    return icon == QMessageBox::Warning ? Icon::warning : Icon::info;
}

QMessageBox::Icon box_icon(Icon icon) {
    if (icon == Icon::error) return QMessageBox::Critical;
    return icon == Icon::warning ? QMessageBox::Warning : QMessageBox::Information;
}

// Room on the title bar for the whole title beside the window manager's own buttons.
int title_width(const QWidget& box) {
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int kTitleBarButtons = 160;
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
}

void make_room_for_title(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(title_width(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Closing a box gives the keyboard back to the screen that raised it.
void return_focus(const QPointer<QWidget>& to) {
    if (to && to->isVisible()) to->activateWindow();
}

}  // namespace

void QtBackend::message_box(const std::string& message, const std::string& title, Icon icon) {
    const QPointer<QWidget> from = raiser();
    QMessageBox box(box_icon(icon), qstr(title), qstr(message), QMessageBox::Ok, from);
    box.setDefaultButton(QMessageBox::Ok);
    make_room_for_title(box);
    if (automation_) {
        QTimer::singleShot(0, &box, [this, &box] {
            automation_->message_shown(box.text().toStdString(), box.windowTitle().toStdString(),
                                       icon_of(box.icon()));
            box.button(QMessageBox::Ok)->click();
        });
    }
    box.exec();
    return_focus(from);
}

std::optional<std::string> QtBackend::input_box(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) {
    const QPointer<QWidget> from = raiser();
    QInputDialog dialog(from);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(qstr(prompt));
    dialog.setWindowTitle(qstr(title));
    dialog.setTextValue(qstr(default_text));
    dialog.setMinimumWidth(title_width(dialog));
    if (automation_) {
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            const auto answer = automation_->answer_input(dialog.labelText().toStdString(),
                                                          dialog.windowTitle().toStdString(),
                                                          dialog.textValue().toStdString());
            if (!answer) return dialog.reject();
            dialog.setTextValue(qstr(*answer));
            dialog.accept();
        });
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return_focus(from);
    if (!accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtBackend::save_file_box(const std::string& title,
                                                    const std::string& suggested_name) {
    if (automation_) return automation_->answer_input(kSaveFilePrompt, title, suggested_name);
    const QPointer<QWidget> from = raiser();
    const QString path = QFileDialog::getSaveFileName(from, qstr(title), qstr(suggested_name), "CSV (*.csv)");
    return_focus(from);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void QtBackend::program_ended() {
    for (auto& [form, loop] : loops_) loop->exit();
    if (!automation_) QCoreApplication::exit(0);
}

FormWindow* QtBackend::window_of(const Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

}  // namespace ui::qt
