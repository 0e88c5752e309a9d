// SPDX-License-Identifier: GPL-3.0-or-later
// Дельцарь: the game on the desktop.
#include <QApplication>
#include <QScreen>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/kapitor.h"
#include "app/language.h"
#include "app/startup.h"
#include "art/drawings.h"
#include "base/say.h"
#include "screens/persist/autosave.h"
#include "ui/program.h"
#include "ui/qt/catalogue.h"
#include "ui/qt/desktop_start.h"
#include "ui/qt/game_font.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_translations.h"
#include "ui/qt/saved_places.h"
#include "ui/qt/sized_icon.h"
#include "ui/settings_file.h"

namespace {

constexpr const char* kLanguageSetting = "language";
constexpr const char* kLayoutSetting = "windows/layout";

// Chosen before the command line is answered, so that its answers speak the player's language.
Language speak_chosen_language(const std::optional<std::string>& given) {
    const auto remembered = ui::read_setting(kLanguageSetting);
    const auto desktop = desktop_languages();
    const Language language = choose_language(given, remembered, desktop);
    if (language == Language::english)
        ui::qt::use_english_texts(english_region(given, remembered, desktop));
    else
        ui::qt::use_russian_counts();
    return language;
}

// The player's choice of layout, else the one that suits this desktop; a new choice is kept for the next run.
void lay_out_windows(ui::qt::QtBackend& backend) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const ui::Size needed = Kapitor::side_by_side();
    backend.use_layout(
        ui::qt::choose_layout(ui::read_setting(kLayoutSetting), QGuiApplication::platformName(),
                              screen ? screen->availableGeometry() : QRect(), QSize(needed.w, needed.h)));
    backend.offer_layout_choice(QString::fromStdString(words::say("main", "Все экраны в одном окне").str()),
                                [](ui::qt::WindowLayout chosen) {
                                    ui::write_setting(kLayoutSetting,
                                                      std::string(ui::qt::layout_name(chosen)));
                                });
}

}  // namespace

int main(int argc, char** argv) {
    const auto given_language = language_option(argc, argv);
    const Language language = speak_chosen_language(given_language);
    StartRequest start;
    if (auto status = answer_command_line(argc, argv, DELTSAR_VERSION, std::cout, std::cerr, start))
        return *status;
    // Only the player's own choice is kept, as given ("en_GB" keeps its British days, "auto" follows the
    // desktop again); the command line has refused any other. The desktop's is looked up afresh on every
    // start.
    if (given_language) ui::write_setting(kLanguageSetting, *given_language);
    ui::qt::name_the_application(DELTSAR_APP_ID,
                                 QString::fromStdString(words::say("main", "Дельцарь").str()));
    const std::string no_desktop = no_desktop_line();
    const auto app = ui::qt::open_on_desktop(argc, argv, no_desktop.c_str());
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::use_game_font();
    art::use_game_drawings();
    // Qt's own buttons and menus speak the game's language: Qt's own texts are English.
    if (language == Language::russian) ui::qt::use_russian_qt_texts();
    QApplication::setWindowIcon(ui::qt::game_icon());
    ui::qt::QtBackend backend;
    backend.keep_places_across_runs(std::make_unique<ui::qt::SavedPlaces>());
    lay_out_windows(backend);
    ui::Program::begin(backend);
    autosave_in_background(true);
    start_program(start);
    const int status = ui::Program::current().ended() ? 0 : QApplication::exec();
    finish_autosaves();
    return status;
}
