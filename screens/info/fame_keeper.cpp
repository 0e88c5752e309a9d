// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/fame_keeper.h"

#include <ctime>
#include <filesystem>

#include "base/say.h"
#include "game/fame/hall_of_fame_file.h"
#include "screens/module1.h"
#include "screens/persist/player_folders.h"

namespace {

// Keeps the record of the game that ended last and enters it in the hall of fame file.
// remember_ended_game stores the summary in module1().fame, and enter_ended_game writes it and
// stores the place or the failure beside it. Reading and entering both note a file that was set
// aside.
std::string local_time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

std::string set_aside_stamp() {
    return local_time("%Y-%m-%d-%H%M%S");
}

// An empty name means nothing was set aside; otherwise the count grows and the latest name
// replaces the one before.
void note_set_aside(const std::string& aside) {
    if (aside.empty()) return;
    ++module1().fame.set_aside;
    module1().fame.last_set_aside = aside;
}

}  // namespace

std::string hall_of_fame_path() {
    const std::string folder = player_save_folder();
    return folder.empty() ? std::string() : folder + "/zal_slavy.txt";
}

HallOfFame read_hall_of_fame() {
    HallRead read = read_hall_file_locked(hall_of_fame_path(), set_aside_stamp());
    note_set_aside(read.set_aside);
    return std::move(read.hall);
}

void remember_ended_game(Ending how) {
    EndedGame ended;
    ended.summary = summarize(game(), history(), how);
    module1().fame.ended = std::move(ended);
    // After Ending::exit the summary stays stored but not entered, so a later enter_ended_game can
    // still enter it.
    if (how != Ending::exit) enter_ended_game();
}

void enter_ended_game() {
    auto& ended = module1().fame.ended;
    if (!ended || ended->entered) return;
    // Set before the write, so a second call does nothing even if the write failed; the failure is
    // kept in write_failure.
    ended->entered = true;
    std::error_code ignored;
    std::filesystem::create_directories(player_save_folder(), ignored);
    HallEntered entered = enter_in_hall_file(hall_of_fame_path(), set_aside_stamp(),
                                             fame_entry(ended->summary, local_time("%d.%m.%Y")));
    note_set_aside(entered.set_aside);
    ended->place = entered.place;
    ended->write_failure = std::move(entered.write_failure);
}
