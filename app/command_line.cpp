#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/credits.h"

namespace {

constexpr const char* kUsage =
    "Использование: deltsar [ПАРАМЕТР]... [ФАЙЛ.dlr]\n"
    "Дельцарь — пошаговая экономическая игра о жизни делового человека.\n"
    "С ФАЙЛОМ игра начинается с записанной в нём игры, без вопросов.\n"
    "\n"
    "Параметры:\n"
    "  --continue      продолжить последнюю игру: загрузить самое новое автосохранение\n"
    "  -h, --help      показать эту справку и выйти\n"
    "  -v, --version   показать версию и лицензию и выйти\n"
    "\n"
    "Игра понимает и стандартные параметры программ Qt, например -platform, -style и -reverse.\n";

struct QtOption {
    std::string_view name;
    bool takes_value;
};

// The options that Qt's application object takes out of the command line itself, with or without a
// second dash, a value either after "=" or as the next argument.
constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"title", true},
    QtOption{"qwindowicon", true},
    QtOption{"icon", true},
    QtOption{"session", true},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"reverse", false},
    QtOption{"sync", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"widgetcount", false},
    QtOption{"testability", false},
};

const QtOption* qt_option(std::string_view arg) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    arg.remove_prefix(1);
    const std::string_view name = arg.substr(0, arg.find('='));
    const auto found = std::ranges::find(kQtOptions, name, &QtOption::name);
    return found == kQtOptions.end() ? nullptr : &*found;
}

int refuse(std::ostream& err, std::string_view what, std::string_view arg) {
    err << "deltsar: " << what << " «" << arg << "»\n"
        << "Подробнее: deltsar --help\n";
    return 2;
}

}  // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::ostream& out, std::ostream& err, StartRequest& start) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            out << kUsage;
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            out << "Дельцарь " << version << "\n" << credits::kLicenceLine << "\n";
            return 0;
        }
        if (arg == "--continue") {
            start.continue_last = true;
            continue;
        }
        if (!arg.starts_with('-') && start.file.empty()) {
            start.file = std::string(arg);
            continue;
        }
        if (!arg.starts_with('-') || arg == "-" || arg == "--") return refuse(err, "лишний аргумент", arg);
        const QtOption* option = qt_option(arg);
        if (!option) return refuse(err, "неизвестный параметр", arg);
        if (option->takes_value && arg.find('=') == std::string_view::npos) ++i;
    }
    if (start.continue_last && !start.file.empty()) return refuse(err, "лишний аргумент", start.file);
    return std::nullopt;
}
