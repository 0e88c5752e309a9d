#include "screens/info/fame_keeper.h"

#include <ctime>
#include <filesystem>

#include "base/say.h"
#include "game/fame/hall_of_fame_file.h"
#include "screens/module1.h"
#include "screens/persist/player_folders.h"

namespace {

std::string local_time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

HallRead read_noted() {
    HallRead read = read_hall_file(hall_of_fame_path(), local_time("%Y-%m-%d-%H%M%S"));
    if (!read.set_aside.empty()) {
        ++module1().fame.set_aside;
        module1().fame.last_set_aside = read.set_aside;
    }
    return read;
}

}  // namespace

std::string hall_of_fame_path() {
    return player_save_folder() + "/zal_slavy.txt";
}

HallOfFame read_hall_of_fame() {
    return read_noted().hall;
}

void remember_ended_game(Ending how) {
    EndedGame ended;
    ended.summary = summarize(game(), history(), how);
    module1().fame.ended = std::move(ended);
    if (how != Ending::exit) enter_ended_game();
}

void enter_ended_game() {
    auto& ended = module1().fame.ended;
    if (!ended || ended->entered) return;
    ended->entered = true;
    HallRead read = read_noted();
    ended->place = enter_game(read.hall, fame_entry(ended->summary, local_time("%d.%m.%Y")));
    if (!ended->place) return;
    if (!read.writable) {
        ended->write_failure = words::say("fame_keeper", "старый файл не удалось убрать");
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(player_save_folder(), ignored);
    if (const auto failure = write_hall_file(hall_of_fame_path(), read.hall))
        ended->write_failure = failure->cause;
}
