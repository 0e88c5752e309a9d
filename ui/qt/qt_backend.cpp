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

#include "ui/qt/form_window.h"
#include "ui/qt/lost_windows.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/saved_places.h"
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
        if (auto* screen = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window()))
            last_ = screen;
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
    if (window->isVisible()) close_window(*window);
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
        if (window->isVisible()) close_window(*window);
        window->hide();
        return;
    }
    // A window already open and holding the keyboard is in front: a change of its size or title asks for
    // no new stacking or activation from the window manager.
    if (window->isVisible() && window->isActiveWindow()) return;
    if (!window->isVisible()) open_window(*window);
    window->raise();
    window->activateWindow();
}

void QtBackend::open_window(FormWindow& window) {
    const bool modal = window.form().in_modal_run();
    if (!modal && main_name_.empty()) main_name_ = window.form().name();
    window.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    QWidget* from = modal ? raiser(&window) : nullptr;
    raisers_[&window] = from;
    // Placed before its native window is made, so that the window manager is told the place as the
    // program's own even where it is the desktop's corner, which a move of a made window would not change.
    place(window);
    // A modal screen stays above the screen that raised it, whatever the window manager's stacking.
    window.winId();
    if (window.windowHandle())
        window.windowHandle()->setTransientParent(from && from->isVisible() ? from->windowHandle() : nullptr);
    window.show();
    window.focus_first();
}

void QtBackend::close_window(FormWindow& window) {
    if (!window.form().in_modal_run()) remember_place(window);
    const QPointer<QWidget> from = raisers_[&window];
    if (from && from->isVisible()) from->activateWindow();
}

// The window's own place, without the frame: a window built anew is placed before the window manager has
// framed it, so its frame's place would come back as the window's own, a title bar higher each time.
void QtBackend::remember_place(const FormWindow& window) {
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

bool on_a_screen(const QRect& place) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->availableGeometry().contains(place); });
}

}  // namespace

void QtBackend::keep_places_across_runs(std::unique_ptr<SavedPlaces> saved) {
    saved_places_ = std::move(saved);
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
    return window.size() + main->frameGeometry().size() - main->size();
}

// Where the window itself stands in its frame of the given outer size: the frame's borders are taken as
// even but for the title bar.
QPoint frame_to_client(QSize outer, QSize size) {
    const int border = (outer.width() - size.width()) / 2;
    return {border, outer.height() - size.height() - border};
}

// The window put with its frame's corner at `frame_at`. A window's native window may be made before it is
// first shown (to keep it out of the task bar), and a made window that was never framed takes a move as
// its own place, a title bar too high; its own rectangle is taken as such by every window manager.
void put_frame_at(QWidget& window, QPoint frame_at, QSize outer, QSize size) {
    window.setGeometry(QRect(frame_at + frame_to_client(outer, size), size));
}

QRect free_area(const QWidget* near) {
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The part of the main window that the screens beside it leave uncovered, on the desktop.
QRect kept_in_view(const FormWindow& main) {
    const Rect& part = main.form().kept_in_view();
    if (part.w <= 0 || part.h <= 0) return main.frameGeometry();
    return {main.geometry().topLeft() + QPoint(part.x, part.y), QSize(part.w, part.h)};
}

}  // namespace

void QtBackend::place(FormWindow& window) {
    FormWindow* main = main_window();
    const QSize outer = outer_size(window, main && main != &window ? main : nullptr);
    const QRect room = free_area(main ? main : &window);
    if (window.form().in_modal_run()) {
        if (const QWidget* over = centre_of(raisers_[&window]))
            put_frame_at(window, centre_over(outer, over->frameGeometry(), room), outer, window.size());
        return;
    }
    const auto remembered = places_.find(window.form().name());
    if (remembered != places_.end()) return put_back(window, remembered->second, outer, room);
    if (!main) return;
    if (main == &window) return window.move(main_home(room));
    const QPoint at = keep_inside(home(window, *main, outer, room), outer, room);
    put_frame_at(window, at, outer, window.size());
    homes_.placed(window.form().name(), at, window.size(), main->pos());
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
    put_frame_at(window, frame_at, outer, size);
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
    if (still && !still->isVisible()) open_window(*still);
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
