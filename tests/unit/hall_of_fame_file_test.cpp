#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/fame/hall_of_fame_file.h"
#include "game/fame/hall_of_fame_text.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStamp = "2027-01-01-120000";
const std::string kHeading = "Дельцарь: зал славы, версия 1\n";
const std::string kEntry = "1\t4\tstarost\t250000\t0\t01.01.2027\tМаша\n";

class HallFile : public testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("hall");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path() const { return (dir / "zal_slavy.txt").string(); }
    std::string aside() const { return path() + ".povrezhden-" + kStamp; }
    fs::path dir;
};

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
                      .data = "31.12.2026"});
    ASSERT_FALSE(write_hall_file(path(), hall));
    const HallRead read = read_hall_file(path(), kStamp);
    ASSERT_EQ(read.hall.size(), 1u);
    EXPECT_EQ(read.hall[0].imia, "Ма ша и");
    EXPECT_EQ(read.hall[0].ending, Ending::win);
    EXPECT_EQ(read.hall[0].sostoianie, -12);
    EXPECT_TRUE(read.set_aside.empty());
}

struct BadFile {
    const char* what;
    std::function<void(const fs::path&)> make;
};

class BadHallFile : public HallFile, public testing::WithParamInterface<BadFile> {};

// Whatever stands in the hall's place (the huge one would read but for its size), the player starts
// with an empty hall and the thing is kept aside.
TEST_P(BadHallFile, IsSetAsideAndTheHallIsEmpty) {
    GetParam().make(path());
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_TRUE(read.hall.empty());
    EXPECT_TRUE(read.writable);
    EXPECT_EQ(read.set_aside, aside());
    EXPECT_FALSE(fs::exists(fs::symlink_status(path())));
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside())));
}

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
                [](const fs::path& p) { write_bytes(p, "Дельцарь: зал славы, версия 2\n"); }},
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
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(read_bytes(path()), "chuzhoi fail\n");
    EXPECT_FALSE(fs::exists(aside()));
}

TEST_F(HallFile, TenOfEachDifficultyIsAFullHallNotADamagedOne) {
    std::string text = kHeading;
    for (const char d : {'1', '2', '3'})
        for (int i = 0; i < 10; ++i) text += d + kEntry.substr(1);
    write_bytes(path(), text);
    const HallRead read = read_hall_file(path(), kStamp);
    EXPECT_EQ(read.hall.size(), 30u);
    EXPECT_TRUE(read.set_aside.empty());
}

}  // namespace
