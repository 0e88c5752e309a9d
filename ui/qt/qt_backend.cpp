#include "ui/qt/qt_backend.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/qt/form_window.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

QtBackend::~QtBackend() {
    for (auto& [form, window] : windows_) delete window;
}

// A window is built when its screen is first shown or looked at: the screens that the start-up fills
// without showing them cost the start nothing.
void QtBackend::form_created(Form&) {}

FormWindow& QtBackend::window_for(Form& form) {
    FormWindow*& window = windows_[&form];
    if (!window) window = new FormWindow(form);
    return *window;
}

void QtBackend::form_discarded(Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    // The discarding handler may still be running inside one of the window's widgets.
    it->second->detach();
    placed_.erase(it->second);
    it->second->deleteLater();
    windows_.erase(it);
}

void QtBackend::form_changed(Form& form) {
    FormWindow* window = form.shown() ? &window_for(form) : window_of(form);
    if (!window) return;
    window->sync_form();
    if (!form.shown()) {
        window->hide();
        return;
    }
    if (!window->isVisible()) {
        window->setWindowModality(form.in_modal_run() ? Qt::ApplicationModal : Qt::NonModal);
        place_beside_opener(*window, form.in_modal_run());
        window->show();
    }
    window->raise();
    window->activateWindow();
}

// A screen opens beside the window it was opened from, a modal one over its middle, so that neither
// hides the other; the first screen of all goes where the desktop puts new windows.
void QtBackend::place_beside_opener(QWidget& window, bool modal) {
    if (placed_.count(&window)) return;
    placed_.insert(&window);
    QWidget* opener = QApplication::activeWindow();
    if (!opener || opener == &window) {
        for (auto& [form, other] : windows_) {
            if (other != &window && other->isVisible()) opener = other;
        }
    }
    if (!opener) return;
    const QRect from = opener->frameGeometry();
    const QRect room = opener->screen() ? opener->screen()->availableGeometry() : QRect();
    QPoint at = modal ? from.center() - QPoint(window.width() / 2, window.height() / 2)
                      : QPoint(from.right() + 8, from.top());
    if (!modal && room.isValid() && at.x() + window.width() > room.right()) {
        at.setX(std::max(room.left(), from.left() - window.width() - 8));
    }
    if (room.isValid()) {
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - window.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - window.height())));
    }
    window.move(at);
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
    return icon == QMessageBox::Critical ? Icon::error : Icon::info;
}
}  // namespace

void QtBackend::message_box(const std::string& message, const std::string& title, Icon icon) {
    QMessageBox box(icon == Icon::error ? QMessageBox::Critical : QMessageBox::Information, qstr(title),
                    qstr(message), QMessageBox::Ok);
    if (automation_) {
        QTimer::singleShot(0, &box, [this, &box] {
            automation_->message_shown(box.text().toStdString(), box.windowTitle().toStdString(),
                                       icon_of(box.icon()));
            box.button(QMessageBox::Ok)->click();
        });
    }
    box.exec();
}

std::optional<std::string> QtBackend::input_box(const std::string& prompt, const std::string& title,
                                                const std::string& default_text) {
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(qstr(prompt));
    dialog.setWindowTitle(qstr(title));
    dialog.setTextValue(qstr(default_text));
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
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtBackend::save_file_box(const std::string& title,
                                                    const std::string& suggested_name) {
    if (automation_) return automation_->answer_input(kSaveFilePrompt, title, suggested_name);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), qstr(title),
                                                      qstr(suggested_name), "CSV (*.csv)");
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
