// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "game/fame/hall_lock.h"
#include "game/fame/hall_of_fame_file.h"
#include "game/fame/hall_of_fame_text.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStamp = "2027-01-01-120000";
const std::string kHeading = "Дельцарь: зал славы, версия 1\n";
// One valid line of seven fields separated by tabs. The first is the difficulty, the third the
// ending and the fourth the fortune, with the date and the name last; the damaged cases below cut
// this line or alter one field of it.
const std::string kEntry = "1\t4\tstarost\t250000\t0\t01.01.2027\tМаша\n";

class HallFile : public testing::Test {
  protected:
    void SetUp() override { dir = fresh_test_folder("hall"); }
    void TearDown() override { fs::remove_all(dir); }
    std::string path() const { return (dir / "zal_slavy.txt").string(); }
    std::string aside() const { return path() + ".povrezhden-" + kStamp; }
    fs::path dir;
};

// A missing file is the normal state before the first entry, so it must not block later writing.
TEST_F(HallFile, NoFileIsAnEmptyHallAndNothingIsSetAside) {
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_TRUE(read.hall.empty());
    EXPECT_TRUE(read.set_aside.empty());
    EXPECT_TRUE(read.writable);
    EXPECT_FALSE(fs::exists(aside()));
}

TEST_F(HallFile, AWrittenHallReadsBackWithANameThatCannotBreakItsLines) {
    HallOfFame hall;
    enter_game(hall, {.imia = "Ма\tша\nи",
                      .sloznost = 2,
                      .sezoni = 7,
                      .ending = Ending::win,
                      .sostoianie = -12,
                      .polozenie = 5,
                      .data = "31.12.2026",
                      .igra = "igra-1",
                      .kod = true});
    ASSERT_FALSE(write_hall_file(path(), hall));
    const HallRead read = read_hall_file(path(), kStamp);
    ASSERT_EQ(read.hall.size(), 1u);
    EXPECT_EQ(read.hall[0].imia, "Ма ша и");
    EXPECT_EQ(read.hall[0].ending, Ending::win);
    EXPECT_EQ(read.hall[0].sostoianie, -12);
    EXPECT_EQ(read.hall[0].igra, "igra-1");
    EXPECT_TRUE(read.hall[0].kod);
    EXPECT_TRUE(read.set_aside.empty());
}

// A hall of the first version, written before games had an identity, loads as it was.
TEST_F(HallFile, AHallOfTheFirstVersionLoads) {
    write_bytes(path(), kHeading + kEntry);
    const HallRead read = read_hall_file(path(), kStamp);
    ASSERT_EQ(read.hall.size(), 1u);
    EXPECT_EQ(read.hall[0].imia, "Маша");
    EXPECT_EQ(read.hall[0].sostoianie, 250000);
    EXPECT_EQ(read.hall[0].igra, "");
    EXPECT_FALSE(read.hall[0].kod);
}

// Full tables of players with names of the name box's whole length, in letters of two and four bytes:
// the hall the game writes of them reads again, each name kept up to a letter's end. An identity too long
// to keep is left out rather than cut, so that no two games become one.
TEST_F(HallFile, AHallOfTheLongestNamesLoads) {
    HallOfFame hall;
    std::string longest;
    for (int i = 0; i < 32767 / 2; ++i) longest += i % 2 ? "ж" : "\U0001F600";
    for (i16 d = 1; d <= 3; ++d)
        for (int i = 0; i < 10; ++i)
            enter_game(hall, {.imia = longest + std::to_string(i),
                              .sloznost = d,
                              .sezoni = INT32_MAX,
                              .ending = Ending::loan_clock,
                              .sostoianie = INT64_MIN + i,
                              .polozenie = 5,
                              .data = "31.12.2026",
                              .igra = std::string(200, 'x') + std::to_string(d * 10 + i),
                              .kod = true});
    ASSERT_FALSE(write_hall_file(path(), hall));
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_TRUE(read.set_aside.empty());
    ASSERT_EQ(read.hall.size(), 30u);
    EXPECT_EQ(read.hall[0].imia, longest.substr(0, read.hall[0].imia.size()));
    EXPECT_GE(read.hall[0].imia.size(), kLongestName - 3);
    EXPECT_EQ(read.hall[0].igra, "");
}

// The text becomes the test's name, so it may hold only letters, digits and underscores. The
// function receives the hall's path and puts something unreadable as a hall there.
struct BadFile {
    const char* what;
    std::function<void(const fs::path&)> make;
};

// WithParamInterface is used because TestWithParam derives from testing::Test itself, and HallFile
// already brings that base in.
class BadHallFile : public HallFile, public testing::WithParamInterface<BadFile> {};

// Whatever stands in the hall's place (the huge one would read but for its size), the player starts
// with an empty hall and the thing is kept aside.
TEST_P(BadHallFile, IsSetAsideAndTheHallIsEmpty) {
    GetParam().make(path());
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_TRUE(read.hall.empty());
    EXPECT_TRUE(read.writable);
    EXPECT_EQ(read.set_aside, aside());
    // symlink_status looks at the name itself without following or opening it, so a FIFO or a
    // folder is checked in the same way as a file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path())));
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside())));
}

// Each line is valid by itself; only the count is wrong, one more than the ten that a difficulty
// may hold.
std::string eleven_entries() {
    std::string text = kHeading;
    for (int i = 0; i < 11; ++i) text += kEntry;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadHallFile,
    testing::Values(
        BadFile{"empty", [](const fs::path& p) { write_bytes(p, ""); }},
        BadFile{"foreign", [](const fs::path& p) { write_bytes(p, "[Settings]\nvolume=3\n"); }},
        BadFile{"another_version",
                [](const fs::path& p) { write_bytes(p, "Дельцарь: зал славы, версия 9\n"); }},
        BadFile{"columns_of_another_kind",
                [](const fs::path& p) {
                    write_bytes(p, "Дельцарь: зал славы, версия 2\nsloznost\timia\n1\tМаша\n");
                }},
        BadFile{"cut_mid_line", [](const fs::path& p) { write_bytes(p, kHeading + kEntry.substr(0, 9)); }},
        BadFile{"a_field_missing",
                [](const fs::path& p) { write_bytes(p, kHeading + "1\t4\tstarost\t250000\t0\tМаша\n"); }},
        BadFile{"an_unknown_ending",
                [](const fs::path& p) { write_bytes(p, kHeading + "1\t4\tnebo\t1\t0\t01.01.2027\tМаша\n"); }},
        BadFile{
            "a_difficulty_out_of_range",
            [](const fs::path& p) { write_bytes(p, kHeading + "4\t4\tstarost\t1\t0\t01.01.2027\tМаша\n"); }},
        BadFile{"a_fortune_not_a_number",
                [](const fs::path& p) {
                    write_bytes(p, kHeading + "1\t4\tstarost\t1e5\t0\t01.01.2027\tМаша\n");
                }},
        BadFile{"eleven_of_one_difficulty", [](const fs::path& p) { write_bytes(p, eleven_entries()); }},
        BadFile{"huge",
                [](const fs::path& p) {
                    write_bytes(p, kHeading + kEntry.substr(0, 32) + std::string(64 * 1024, 'a') + '\n');
                }},
        BadFile{"a_folder", [](const fs::path& p) { fs::create_directory(p); }},
        BadFile{"a_fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A damaged file that cannot be moved away stays where it is, and the hall is not written over it.
TEST_F(HallFile, ADamagedFileInAReadOnlyFolderStaysAndIsNotWritten) {
    // The file is writable by everyone and the folder by no one. Renaming needs write permission
    // on the folder, so the move aside fails although the file itself could be overwritten;
    // writable must then be false to protect its contents.
    write_bytes(path(), "chuzhoi fail\n");
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_all);
    fs::permissions(path(), fs::perms::all);
    fs::permissions(
        dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    as_unprivileged([&] {
        const HallRead read = read_hall_file(path(), kStamp);
        EXPECT_FALSE(read.writable);
        EXPECT_TRUE(read.set_aside.empty());
    });
    // Write permission has to come back before TearDown, which could not delete the file from the
    // folder without it.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(read_bytes(path()), "chuzhoi fail\n");
    EXPECT_FALSE(fs::exists(aside()));
}

TEST_F(HallFile, TenOfEachDifficultyIsAFullHallNotADamagedOne) {
    std::string text = kHeading;
    // Swaps the leading digit of kEntry for each difficulty, giving 30 tied entries. The limit is
    // counted per difficulty: ten of each is full, and the eleventh in the case above was the
    // damage.
    for (const char d : {'1', '2', '3'})
        for (int i = 0; i < 10; ++i) text += d + kEntry.substr(1);
    write_bytes(path(), text);
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_EQ(read.hall.size(), 30u);
    EXPECT_TRUE(read.set_aside.empty());
}

// Whatever the reader takes, the writer writes back as a hall that reads the same: texts beyond what an
// entry keeps (a first version's long name, a date of letters' tails alone, a carriage return) are taken as
// the writer keeps them, or not at all.
TEST(HallText, WhatIsReadWritesBackTheSame) {
    const std::string columns = "sloznost\tsezoni\tkonec\tsostoianie\tpolozenie\tdata\tigra\tkod\timia\n";
    const std::string v2 = "Дельцарь: зал славы, версия 2\n" + columns;
    const std::string texts[] = {
        kHeading + "1\t4\tstarost\t250000\t0\t01.01.2027\t" + std::string(20000, 'j') + "\n",
        v2 + "1\t40\tstarost\t2500\t3\t" + std::string(40, '\x9C') + "\t,\t1\tИмя\n",
        v2 + "1\t40\tstarost\t2500\t3\t01.01.2027\t" + std::string(65, 'x') + "\t0\tИ\rмя\n",
    };
    for (const std::string& text : texts) {
        const auto read = read_hall_text(text);
        if (!read) continue;
        const std::string written = hall_text(*read);
        EXPECT_LE(written.size(), kLongestHallText);
        EXPECT_EQ(read_hall_text(written), read);
    }
    EXPECT_EQ(read_hall_text(texts[0])->front().imia.size(), kLongestName);
}

// Two damaged halls found within one second are both kept, each under its own name.
TEST_F(HallFile, TwoSetAsidesInOneSecondAreBothKept) {
    write_bytes(path(), "pervyi\n");
    const HallRead first = read_hall_file(path(), kStamp);
    write_bytes(path(), "vtoroi\n");
    const HallRead second = read_hall_file(path(), kStamp);
    EXPECT_EQ(first.set_aside, aside());
    EXPECT_EQ(second.set_aside, aside() + "-2");
    EXPECT_EQ(read_bytes(first.set_aside), "pervyi\n");
    EXPECT_EQ(read_bytes(second.set_aside), "vtoroi\n");
}

FameEntry ending_of(int game, i16 sloznost) {
    return {.imia = "igrok" + std::to_string(game),
            .sloznost = sloznost,
            .sezoni = game,
            .ending = Ending::old_age,
            .sostoianie = game,
            .polozenie = 0,
            .data = "01.01.2027",
            .igra = "igra-" + std::to_string(game),
            .kod = false};
}

// Games that end at the same moment each enter: none writes over the hall another has just written.
TEST_F(HallFile, GamesEndingTogetherAllEnter) {
    for (const int together : {2, 3}) {
        for (int round = 0; round < 200; ++round) {
            fs::remove(path());
            std::latch start(together);
            std::vector<std::thread> games;
            std::vector<HallEntered> entered(static_cast<std::size_t>(together));
            for (int g = 0; g < together; ++g) {
                games.emplace_back([&, g] {
                    start.arrive_and_wait();
                    entered[static_cast<std::size_t>(g)] =
                        enter_in_hall_file(path(), kStamp, ending_of(g, static_cast<i16>(1 + g % 2)));
                });
            }
            for (std::thread& game : games) game.join();
            const HallRead read = read_hall_file(path(), kStamp);
            ASSERT_EQ(read.hall.size(), static_cast<std::size_t>(together)) << "round " << round;
            for (const HallEntered& e : entered) {
                EXPECT_TRUE(e.place.has_value());
                EXPECT_EQ(e.write_failure, "");
            }
        }
    }
}

// A game that holds the hall for seconds is not waited on for ever: the ending says the hall is busy.
// A pipe in the lock's place is no lock, and nothing waits on it.
TEST_F(HallFile, TheLockIsNeverWaitedOnForEver) {
    {
        const HallLock held(path());
        ASSERT_FALSE(held.busy());
        const auto began = std::chrono::steady_clock::now();
        const HallEntered entered = enter_in_hall_file(path(), kStamp, ending_of(1, 1));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
        EXPECT_FALSE(entered.place.has_value());
        EXPECT_EQ(entered.write_failure, "зал славы занят другой игрой");
    }
    fs::remove(path() + ".lock");
    ASSERT_EQ(mkfifo((path() + ".lock").c_str(), 0600), 0);
    EXPECT_TRUE(enter_in_hall_file(path(), kStamp, ending_of(1, 1)).place.has_value());
    EXPECT_EQ(read_hall_file(path(), kStamp).hall.size(), 1u);
}

}  // namespace
