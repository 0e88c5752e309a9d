// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/desktop_start.h"

#include <unistd.h>

#include <QAccessibleObject>
#include <cstdio>
#include <string>
#include <vector>

namespace ui::qt {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage> held_messages;
const char* no_desktop_line = "";
QtMessageHandler usual_handler = nullptr;

void tell(const HeldMessage& m) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
    usual_handler(m.type, context, m.text);
}

void hold_while_connecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessage message{type,
                        context.file ? context.file : "",
                        context.function ? context.function : "",
                        context.category ? context.category : "",
                        context.line,
                        text};
    if (type != QtFatalMsg) {
        held_messages.push_back(std::move(message));
        return;
    }
    // The one fatal message of a start without a desktop: no platform could be set up.
    if (text.contains("platform plugin")) {
        std::fprintf(stderr, "%s\n", no_desktop_line);
        _exit(1);
    }
    for (const HeldMessage& held : held_messages) tell(held);
    tell(message);
}

QString spoken_application_name;

class NamedApplication final : public QAccessibleApplication {
  public:
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? spoken_application_name : QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface* named_application(const QString&, QObject* object) {
    return object == QCoreApplication::instance() ? new NamedApplication : nullptr;
}

}  // namespace

std::unique_ptr<QApplication> open_on_desktop(int& argc, char** argv, const char* no_desktop) {
    no_desktop_line = no_desktop;
    usual_handler = qInstallMessageHandler(hold_while_connecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual_handler);
    for (const HeldMessage& held : held_messages) tell(held);
    held_messages.clear();
    return app;
}

void name_the_application(const char* desktop_id, const QString& spoken_name) {
    // The window's class on X11 is the application's name, its instance the program's unless the player set
    // RESOURCE_NAME; both are the desktop entry's id, so that a dock finds the entry and its icon.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", desktop_id);
    QCoreApplication::setApplicationName(desktop_id);
    QGuiApplication::setDesktopFileName(desktop_id);
    spoken_application_name = spoken_name;
    QAccessible::installFactory(named_application);
}

}  // namespace ui::qt
