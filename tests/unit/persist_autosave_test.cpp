// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/history_file.h"
#include "game/save/appended_file.h"
#include "game/save/autosave_names.h"
#include "game/save/autosave_ring.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "screens/persist/autosave.h"
#include "tests/unit/kept_game.h"
#include "tests/unit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::string newest(const fs::path& root) {
    std::string problem;
    return newest_autosave_in(root.string(), problem).value_or("none: " + problem);
}

// The season after the game's own, as the season's turn leaves it, without the rules' draws.
void next_season(GameState& s) {
    s.sezon = static_cast<i16>(s.sezon % 4 + 1);
    if (s.sezon == 1) ++s.god;
    s.nalichnie += 100;
}

// The history that goes with an autosave, read as a load reads it; the number of its snapshots.
std::size_t snapshots_kept(const fs::path& save) {
    GameState loaded = game();
    if (read_save_file(save.string(), loaded)) return 0;
    const auto kept = read_history_file_text(read_bytes(history_of_save(save.string())), loaded);
    return kept ? kept->snapshots.size() : 0;
}

void own_to_nobody(const fs::path& path) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
}

}  // namespace

TEST_F(GameKept, TheSameSeedsGiveTheSameGameWithAndWithoutAutosave) {
    for (int i = 0; i < 12; ++i) end_season();
    const std::string with_autosave = save_file_text(game());
    const std::string autosaved = newest(autosaves());
    ASSERT_TRUE(autosaved.ends_with("/00012 Весна 2002.dlr")) << autosaved;
    setenv("XDG_DATA_HOME", "/dev/null/nowhere", 1);
    start(7);
    for (int i = 0; i < 12; ++i) end_season();
    EXPECT_EQ(player.told("Автосохранение"), 1u) << "an autosave that fails is told once";
    EXPECT_EQ(save_file_text(game()), with_autosave);
    EXPECT_EQ(read_bytes(autosaved), with_autosave);
}

TEST_F(GameKept, AnAutosaveFolderThatCannotBeWrittenLeavesTheSeasonToGoOn) {
    fs::create_directories(autosaves());
    fs::permissions(autosaves(), fs::perms::owner_read | fs::perms::owner_exec);
    as_unprivileged([&] {
        end_season();
        end_season();
        EXPECT_EQ(game().sezon, 3);
        EXPECT_EQ(player.told("Автосохранение"), 1u);
    });
}

// A folder that can be written but not listed keeps every autosave and says that the old ones stay; one
// that cannot be read at all makes "--continue" say why it starts a new game.
TEST_F(GameKept, AFolderThatCannotBeListedIsToldAsWhatItIs) {
    fs::create_directories(game_folder());
    own_to_nobody(autosaves());
    own_to_nobody(game_folder());
    fs::permissions(game_folder(), fs::perms::owner_write | fs::perms::owner_exec);
    as_unprivileged([&] {
        end_season();
        end_season();
        ASSERT_EQ(player.told("Автосохранение"), 1u);
        EXPECT_EQ(std::ranges::count_if(player.messages,
                                        [](const std::string& m) {
                                            return m.find("сохранена автоматически, но старые") != m.npos;
                                        }),
                  1);
        EXPECT_TRUE(fs::exists(game_folder() / "00002 Осень 1999.dlr"));
    });
    fs::permissions(game_folder(), fs::perms::owner_all);
    fs::permissions(autosaves(), fs::perms::none);
    as_unprivileged([&] {
        start(7, {.continue_last = true, .file = {}});
        const std::string hint = ui::screen<Kapitor>().txthelp->text();
        EXPECT_TRUE(hint.starts_with("Папка автосохранений")) << hint;
        EXPECT_EQ(game().sezon, 1);
    });
}

// A clock set back a day after some seasons: the seasons played since are kept, the oldest go by their
// place in the order of play, and "--continue" takes the last season played. Files the ring did not write
// stay, and are never taken for an autosave.
TEST_F(GameKept, TheRingKeepsTheOrderOfPlayWhateverTheClockAndOnlyTakesItsOwnNames) {
    const std::vector<std::string> foreign{
        "-1999 Весна.dlr", "0 Весна.dlr",     "0000 Зима.dlr",
        "01999 Весна.dlr", "00001 Весна.dlr", "99999 Лето 1999.dlr.history",
        "мой.dlr",         "00001 Ле то.dlr", "00001 Лето 01999.dlr"};
    fs::create_directories(game_folder());
    for (const fs::path& folder : {autosaves(), game_folder()}) {
        for (const std::string& name : foreign) write_bytes(folder / name, "чужой");
    }
    fs::create_symlink(dir / "elsewhere", game_folder() / "99998 Лето 1999.dlr");
    write_bytes(dir / "elsewhere", "чужой");
    for (int i = 0; i < 18; ++i) end_season();
    const auto ahead = fs::file_time_type::clock::now() + std::chrono::hours(24);
    for (const auto& entry : fs::directory_iterator(game_folder())) {
        if (entry.is_regular_file() && autosave_place(entry.path().filename().string()))
            fs::last_write_time(entry.path(), ahead);
    }
    for (int i = 0; i < 4; ++i) end_season();
    std::vector<std::string> kept;
    for (const std::string& name : files_in(game_folder())) {
        if (autosave_place(name) && name != "99998 Лето 1999.dlr") kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), kAutosavesKept);
    EXPECT_TRUE(kept.front().starts_with("00003 ")) << kept.front();
    EXPECT_TRUE(kept.back().starts_with("00022 ")) << kept.back();
    EXPECT_EQ(newest(autosaves()), (game_folder() / kept.back()).string());
    for (const fs::path& folder : {autosaves(), game_folder()}) {
        for (const std::string& name : foreign)
            EXPECT_EQ(read_bytes(folder / name), "чужой") << folder / name;
    }
    EXPECT_EQ(read_bytes(dir / "elsewhere"), "чужой");
    start(7, {.continue_last = true, .file = {}});
    EXPECT_EQ(game().god, 2004);
    EXPECT_EQ(game().sezon, 3);
    EXPECT_EQ(history().snapshots().size(), 23u);
}

// Of the games before, the ten last played keep their last autosave; a game's folder left with a history
// and no autosave (a kill in the middle of the ring) goes at the next ring, and so does a history of the
// former autosaves whose autosave is gone; a former autosave with its history stays, and "--continue"
// takes it while no game has an autosave of its own.
TEST_F(GameKept, OtherGamesKeepTheirLastAutosaveAndWhatAKillLeftIsSwept) {
    const std::string former = (autosaves() / "2003 Осень.dlr").string();
    fs::create_directories(autosaves());
    write_bytes(former, save_file_text(game()));
    write_bytes(former + ".history", "former");
    write_bytes(autosaves() / "1999 Лето.dlr.history", "orphan");
    EXPECT_EQ(newest(autosaves()), former);
    std::vector<std::string> games;
    for (int g = 0; g < 12; ++g) {
        start(7);
        games.push_back(history().identity());
        end_season();
        end_season();
    }
    const std::string orphan = "20000101-000000-0000000000000000";
    fs::create_directories(autosaves() / orphan);
    write_bytes(autosaves() / orphan / "history", "orphan");
    start(7);
    end_season();
    EXPECT_FALSE(fs::exists(autosaves() / orphan));
    EXPECT_FALSE(fs::exists(autosaves() / "1999 Лето.dlr.history"));
    EXPECT_TRUE(fs::exists(former + ".history"));
    EXPECT_FALSE(fs::exists(autosaves() / games[0]));
    EXPECT_FALSE(fs::exists(autosaves() / games[1]));
    for (std::size_t g = 2; g < games.size(); ++g) {
        std::vector<std::string> left = files_in(autosaves() / games[g]);
        ASSERT_EQ(left.size(), 2u) << games[g];
        EXPECT_EQ(snapshots_kept(autosaves() / games[g] / left[0]), 3u);
    }
}

// The game's history grows in place by its season's rows; a load starts it again, written whole.
TEST_F(GameKept, TheHistoryGrowsByItsRowsAndIsWrittenWholeOnlyAfterALoad) {
    end_season();
    const fs::path history_file = game_folder() / "history";
    struct stat first {};
    ASSERT_EQ(stat(history_file.c_str(), &first), 0);
    std::string before = read_bytes(history_file);
    for (int i = 0; i < 3; ++i) {
        end_season();
        const std::string now = read_bytes(history_file);
        EXPECT_TRUE(now.starts_with(before));
        EXPECT_LT(now.size() - before.size(), 2 * 1024u);
        before = now;
    }
    struct stat grown {};
    ASSERT_EQ(stat(history_file.c_str(), &grown), 0);
    EXPECT_EQ(grown.st_ino, first.st_ino);
    const fs::path second = game_folder() / files_in(game_folder())[1];
    EXPECT_EQ(load(second), 3u);
    end_season();
    ASSERT_EQ(stat(history_file.c_str(), &grown), 0);
    EXPECT_NE(grown.st_ino, first.st_ino);
    // 00005 is the game as it stood before the load replaced it, later than the season loaded
    for (const std::string& name : files_in(game_folder())) {
        if (!autosave_place(name)) continue;
        const std::size_t kept = snapshots_kept(game_folder() / name);
        EXPECT_TRUE(name.starts_with("00001") || name.starts_with("00002") || name.starts_with("00006")
                        ? kept > 0
                        : kept == 0)
            << name << " keeps " << kept;
    }
}

TEST_F(GameKept, InTheBackgroundTheLastAutosaveIsWaitedForAndAFailureIsToldOnce) {
    autosave_in_background(true);
    for (int i = 0; i < 5; ++i) end_season();
    finish_autosaves();
    EXPECT_EQ(snapshots_kept(newest(autosaves())), 6u);
    fs::permissions(game_folder(), fs::perms::owner_read | fs::perms::owner_exec);
    as_unprivileged([&] {
        for (int i = 0; i < 3; ++i) end_season();
        finish_autosaves();
        EXPECT_EQ(player.told("Автосохранение"), 1u);
    });
    autosave_in_background(false);
}

// A game that autosaves season after season is killed at random moments, and started again from its
// newest autosave as "--continue" does: every autosave kept is whole and loads with its history.
TEST_F(GameKept, AGameKilledWhileAutosavingLeavesEveryAutosaveWholeWithItsHistory) {
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> microseconds(0, 30000);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            start(7, {.continue_last = true, .file = {}});
            autosave_in_background(kill % 2 == 0);
            for (;;) {
                next_season(game());
                history().record(game());
                autosave();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        if (!fs::exists(autosaves())) continue;
        for (const auto& folder : fs::directory_iterator(autosaves())) {
            for (const std::string& name : files_in(folder.path())) {
                if (!autosave_place(name)) continue;
                GameState loaded = game();
                ASSERT_EQ(read_save_file((folder.path() / name).string(), loaded), std::nullopt) << name;
                const std::size_t season = static_cast<std::size_t>((loaded.god - 1999) * 4 + loaded.sezon);
                ASSERT_EQ(snapshots_kept(folder.path() / name), season) << "kill " << kill << ": " << name;
            }
        }
    }
}

// With neither a home nor a data place the autosave has nowhere to go: it is told once, with its cause,
// and nothing is made at the root of the file system or in the working folder.
TEST_F(GameKept, WithNoHomeAtAllTheAutosaveIsToldOnceAndNothingIsMadeAtTheRoot) {
    const bool root_had_one = fs::exists("/.local/share/deltsar");
    const bool here_had_one = fs::exists(".local/share/deltsar");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    start(7);
    for (int i = 0; i < 3; ++i) end_season();
    ASSERT_EQ(player.told("Автосохранение"), 1u);
    EXPECT_NE(std::ranges::find_if(player.messages,
                                   [](const std::string& m) {
                                       return m.find("(не задана домашняя папка)") != std::string::npos;
                                   }),
              player.messages.end());
    EXPECT_EQ(fs::exists("/.local/share/deltsar"), root_had_one);
    EXPECT_EQ(fs::exists(".local/share/deltsar"), here_had_one);
}

// Rows are added only to the game's own regular file, after what it wrote of it; what a crash left beyond
// that goes first. Anything else in its place is refused and left as it is, never waited on.
TEST(AppendedFile, RowsGoOnlyIntoItsOwnRegularFileAfterWhatItWrote) {
    const fs::path dir = fresh_test_folder("appended");
    const fs::path file = dir / "history";
    write_bytes(file, "whole\ntorn");
    ASSERT_EQ(append_at(file.string(), 6, "next\n"), std::nullopt);
    EXPECT_EQ(read_bytes(file), "whole\nnext\n");
    EXPECT_TRUE(append_at(file.string(), 100, "more\n"));
    EXPECT_EQ(read_bytes(file), "whole\nnext\n");
    write_bytes(dir / "other", "чужой");
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> plants{
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(dir / "other", p); }},
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(dir / "netu", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"nothing", [](const fs::path&) {}},
    };
    for (const auto& [what, plant] : plants) {
        fs::remove_all(file);
        plant(file);
        EXPECT_TRUE(append_at(file.string(), 0, "rows\n")) << what;
        EXPECT_EQ(read_bytes(dir / "other"), "чужой") << what;
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << what;
    }
    // A device of the test's own, the system's zero device, is never opened for writing.
    if (geteuid() == 0) {
        fs::remove_all(file);
        ASSERT_EQ(mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
        EXPECT_TRUE(append_at(file.string(), 0, "rows\n"));
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(file)));
    }
    fs::remove_all(dir);
}

TEST(AutosaveNames, AnAutosaveIsNamedByItsPlaceAndSeasonAndOnlyItsOwnNamesAreTaken) {
    GameState s;
    s.god = 2004;
    s.sezon = 4;
    EXPECT_EQ(autosave_name(12, s), "00012 Зима 2004.dlr");
    EXPECT_EQ(autosave_name(123456, s), "123456 Зима 2004.dlr");
    const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> names{
        {"00012 Зима 2004.dlr", 12},  {"123456 Winter 2004.dlr", 123456},
        {"00001 Лето -5.dlr", 1},     {"00012 Зима 2004.dlr.history", {}},
        {"0012 Зима 2004.dlr", {}},   {"012345 Зима 2004.dlr", {}},
        {"00012 Зима 02004.dlr", {}}, {"00012 Зима 99999.dlr", {}},
        {"00012 Зима.dlr", {}},       {"00012 Зи ма 2004.dlr", {}},
        {"00012 З1ма 2004.dlr", {}},  {"+0012 Зима 2004.dlr", {}},
        {"-1999 Весна.dlr", {}},      {"0 Весна.dlr", {}},
        {"0000 Зима.dlr", {}},        {"01999 Весна.dlr", {}},
    };
    for (const auto& [name, place] : names) EXPECT_EQ(autosave_place(name), place) << name;
    for (const auto& [name, season] :
         std::vector<std::pair<std::string, std::optional<std::int64_t>>>{{"1999 Весна.dlr", 1999 * 4 + 1},
                                                                          {"2003 Зима.dlr", 2003 * 4 + 4},
                                                                          {"-1999 Весна.dlr", {}},
                                                                          {"0 Весна.dlr", {}},
                                                                          {"0000 Зима.dlr", {}},
                                                                          {"01999 Весна.dlr", {}},
                                                                          {"1999 Spring.dlr", {}}})
        EXPECT_EQ(former_autosave_season(name), season) << name;
    const std::string game = "20270103-184012-3f9a2c1b7d4e5f60";
    EXPECT_EQ(history_of_save("/a/" + game + "/00012 Зима 2004.dlr"), "/a/" + game + "/history");
    EXPECT_EQ(history_of_save("/a/igra/00012 Зима 2004.dlr"), "/a/igra/00012 Зима 2004.dlr.history");
    EXPECT_EQ(history_of_save("/a/" + game + "/igra.dlr"), "/a/" + game + "/igra.dlr.history");
}

TEST(AutosaveNames, TheRingKeepsTwentyOfTheGameAndTheLastOfTenOthers) {
    std::vector<GameFolder> games;
    for (std::uint64_t g = 0; g < 13; ++g) {
        GameFolder game{.name = "g" + std::to_string(g), .autosaves = {}, .history = true};
        // Game 5 was played last of the others, whatever its folder's name says.
        const std::uint64_t last = g == 5 ? 500 : 10 * g + 3;
        for (std::uint64_t place = last - 2; place <= last; ++place)
            game.autosaves.emplace_back(place, std::to_string(place) + ".dlr");
        games.push_back(game);
    }
    GameFolder& current = games[0];
    current.autosaves.clear();
    for (std::uint64_t place = 1000; place < 1025; ++place)
        current.autosaves.emplace_back(place, std::to_string(place) + ".dlr");
    const RingRemovals removals = ring_removals(games, "g0");
    // Of the others g1 and g2 are the two played longest ago.
    EXPECT_EQ(removals.folders, (std::vector<std::string>{"g1", "g2"}));
    ASSERT_GE(removals.files.size(), 2u);
    EXPECT_EQ(removals.files[0], "g1/history");
    EXPECT_EQ(removals.files[1], "g2/history");
    const auto removed = [&](const std::string& path) {
        return std::ranges::count(removals.files, path) == 1;
    };
    for (std::uint64_t place = 1000; place < 1025; ++place)
        EXPECT_EQ(removed("g0/" + std::to_string(place) + ".dlr"), place < 1005) << place;
    EXPECT_FALSE(removed("g5/500.dlr"));
    EXPECT_TRUE(removed("g5/499.dlr"));
    EXPECT_FALSE(removed("g3/33.dlr"));
    EXPECT_TRUE(removed("g3/32.dlr"));
    EXPECT_TRUE(removed("g1/13.dlr"));
    EXPECT_EQ(removals.files.size(), 2u + 5u + 10u * 2u + 2u * 3u);
}
