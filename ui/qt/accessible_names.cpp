// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/accessible_names.h"

#include <QAccessibleWidget>
#include <mutex>

#include "ui/automation.h"
#include "ui/controls.h"
#include "ui/file_names.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

void describe_for_screen_readers(QWidget& widget, const Control& control) {
    const std::string spoken = !control.accessible_name().empty()          ? control.accessible_name()
                               : control.kind() == ControlKind::text_field ? std::string()
                                                                           : model_caption(control);
    // A list's caption is its path, in the file system's bytes. Each setting tells a screen reader of a
    // change, so a text that stays is not set again.
    if (const QString name = qstr(shown_name(spoken)); !spoken.empty() && widget.accessibleName() != name)
        widget.setAccessibleName(name);
    // A chart's drawing tells its hint together with a summary of its lines.
    if (control.kind() == ControlKind::chart) return;
    const std::string& told =
        control.accessible_description().empty() ? control.hint() : control.accessible_description();
    if (const QString description = qstr(told);
        !told.empty() && widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

namespace {

class ScreenWindow final : public QAccessibleWidget {
  public:
    explicit ScreenWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->windowModality() == Qt::NonModal ? QAccessible::Window : QAccessible::Dialog;
    }
};

QAccessibleInterface* screen_window(const QString&, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new ScreenWindow(window) : nullptr;
}

}  // namespace

void install_window_roles() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(screen_window); });
}

}  // namespace ui::qt
