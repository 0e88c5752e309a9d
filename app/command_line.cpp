// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/language.h"
#include "base/say.h"
#include "game/credits.h"

namespace {

// Reads the program's arguments from left to right and decides whether the game starts or the
// program ends with an answer. answer_command_line handles the game's own options, hands "--lang"
// to check_language and looks up other dashed arguments in kQtOptions, so that Qt's options pass
// by. What the start needs goes into the caller's StartRequest; the returned status is empty for a
// start, 0 after help or version and 2 after a refusal. The first argument that calls for an
// answer ends the reading, so "--help" before an unknown option still gives 0.
constexpr const char* kUsage =
    SAY_LATER("command_line",
              "Использование: deltsar [ПАРАМЕТР]... [ФАЙЛ.dlr]\n"
              "Дельцарь — пошаговая экономическая игра о жизни делового человека.\n"
              "С ФАЙЛОМ игра начинается с записанной в нём игры, без вопросов.\n"
              "\n"
              "Параметры:\n"
              "  --continue      продолжить последнюю игру: загрузить самое новое автосохранение\n"
              "  --lang ЯЗЫК     язык игры: ru — русский, en — английский, auto — язык рабочего стола;\n"
              "                  выбор запоминается\n"
              "  -h, --help      показать эту справку и выйти\n"
              "  -v, --version   показать версию и лицензию и выйти\n"
              "\n"
              "Игра понимает и стандартные параметры программ Qt, например -platform, -style и -reverse.\n");

struct QtOption {
    // Without dashes and without "=value": qt_option strips both from the argument before it
    // compares.
    std::string_view name;
    // True makes the reader skip the next argument when the value is not joined with "=".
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

// Needs a non-empty argument, since one character is removed unconditionally; the caller passes
// only arguments that begin with a dash. "--style=fusion" loses both dashes and is cut at "=",
// which leaves "style". The match is exact and case-sensitive, and the pointer returned leads into
// the static table, so it stays valid.
const QtOption* qt_option(std::string_view arg) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    arg.remove_prefix(1);
    const std::string_view name = arg.substr(0, arg.find('='));
    const auto found = std::ranges::find(kQtOptions, name, &QtOption::name);
    return found == kQtOptions.end() ? nullptr : &*found;
}

// Status 2 stands for every refusal here, apart from the 0 of an answered request.
int refuse(std::ostream& err, const words::Sentence& what) {
    err << what.str() << "\n" << words::say("command_line", "Подробнее: deltsar --help").str() << "\n";
    return 2;
}

int refuse_extra(std::ostream& err, std::string_view arg) {
    return refuse(err, words::say("command_line", "deltsar: лишний аргумент «%1»").arg(arg));
}

// The language itself was chosen before, from the same arguments; here only a code the game does not know
// is refused, in one line that names the ones it knows.
std::optional<int> refuse_unknown_language(std::ostream& err, std::string_view code) {
    if (language_named(code) || follows_desktop(code)) return std::nullopt;
    err << words::say("command_line", "deltsar: неизвестный язык «%1»; игра говорит на ru и en")
               .arg(code)
               .str()
        << "\n";
    return 2;
}

// "--lang CODE" or "--lang=CODE": the exit status for a code the game does not know, nothing otherwise;
// `i` passes the code's own argument.
std::optional<int> check_language(int argc, const char* const* argv, int& i, std::ostream& err) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--lang=")) return refuse_unknown_language(err, arg.substr(7));
    // Moves the caller's index onto the code, so that its loop does not take "en" in "--lang en"
    // for a save file.
    if (++i < argc) return refuse_unknown_language(err, argv[i]);
    err << words::say("command_line", "deltsar: после «--lang» нужен язык: ru, en или auto").str() << "\n";
    return 2;
}

}  // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::ostream& out, std::ostream& err, StartRequest& start) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            out << words::say("command_line", kUsage).str();
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            out << words::say("command_line", "Дельцарь %1").arg(version).str() << "\n"
                << words::say("credits", credits::kLicenceLine).str() << "\n";
            return 0;
        }
        if (arg == "--continue") {
            start.continue_last = true;
            continue;
        }
        if (arg == "--lang" || arg.starts_with("--lang=")) {
            if (auto status = check_language(argc, argv, i, err)) return status;
            continue;
        }
        // Only the first argument without a dash becomes the save file; a second one finds
        // start.file filled and falls through to the refusal below.
        if (!arg.starts_with('-') && start.file.empty()) {
            start.file = std::string(arg);
            continue;
        }
        // A lone "-" or "--" names no option, so it is refused before qt_option would look up an
        // empty name.
        if (!arg.starts_with('-') || arg == "-" || arg == "--") return refuse_extra(err, arg);
        const QtOption* option = qt_option(arg);
        if (!option)
            return refuse(err, words::say("command_line", "deltsar: неизвестный параметр «%1»").arg(arg));
        // In "-style fusion" the value is stepped over, or it would be taken for a save file;
        // "-style=fusion" carries its value along. A value option that comes last only pushes the
        // index past argc, which ends the loop.
        if (option->takes_value && arg.find('=') == std::string_view::npos) ++i;
    }
    // Checked after the loop because "--continue" and the file may come in either order; the two
    // name different games to start from.
    if (start.continue_last && !start.file.empty()) return refuse_extra(err, start.file);
    return std::nullopt;
}
