// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRect>
#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "screens/persist/player_folders.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"
#include "ui/settings_file.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("settings");
        fs::create_directories(dir / "config");
        setenv("HOME", (dir / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        file = dir / "config" / "org.example.deltsar.conf";
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir;
    fs::path file;
};

// A step that hangs is a failure of its own, told after a few seconds instead of freezing the test run.
void within_seconds(const std::string& what, const std::function<void()>& step) {
    auto done = std::make_shared<std::promise<void>>();
    auto result = done->get_future();
    std::thread([done, step] {
        step();
        done->set_value();
    }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << what << " never returned";
        std::abort();
    }
}

constexpr const char* kEarlierFile = "[General]\nlanguage=en\n\n[places]\nKapitor=@Rect(1 20 659 490)\n";

}  // namespace

// The file stays the one every earlier version wrote and reads: an INI file with the places as rectangles.
TEST_F(SettingsFile, AFileOfAnEarlierVersionIsReadAndKeepsItsForm) {
    write_bytes(file, kEarlierFile);
    EXPECT_EQ(ui::read_setting("language"), "en");
    QRect place;
    ui::read_settings(file.string(),
                      [&](QSettings& settings) { place = settings.value("places/Kapitor").toRect(); });
    EXPECT_EQ(place, QRect(1, 20, 659, 490));
    ui::write_setting("saves/folder", "/tmp");
    EXPECT_EQ(read_bytes(file),
              "[General]\nlanguage=en\n\n[places]\nKapitor=@Rect(1 20 659 490)\n\n[saves]\nfolder=/tmp\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

// A pipe, a folder or a link to a pipe in the file's place is never opened or waited on: there are no
// settings, a change is not kept, and what stands there stays.
TEST_F(SettingsFile, WhatIsNoFileIsNeitherWaitedOnNorReplaced) {
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool()> still_there;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, [&] { return fs::is_fifo(file); }},
        {"a folder", [&] { fs::create_directory(file); }, [&] { return fs::is_directory(file); }},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((dir / "kanal").c_str(), 0600), 0);
             fs::create_symlink(dir / "kanal", file);
         },
         [&] { return fs::is_symlink(file) && fs::is_fifo(dir / "kanal"); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(file);
        fs::remove_all(dir / "kanal");
        c.make();
        within_seconds(c.what, [&] {
            EXPECT_EQ(ui::read_setting("language"), std::nullopt) << c.what;
            EXPECT_FALSE(ui::change_settings(file.string(), [](QSettings& s) {
                s.setValue("language", "en");
            })) << c.what;
        });
        EXPECT_TRUE(c.still_there()) << c.what;
        EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << c.what;
    }
}

// Whatever stands at the lock's name, a folder, a pipe, a link, or another game's lock held on, a change
// waits a moment at most and is then not kept; the game goes on, and the settings read as before.
TEST_F(SettingsFile, ALockThatCannotBeHadNeverHoldsTheGameUp) {
    write_bytes(file, kEarlierFile);
    const fs::path lock = file.string() + ".lock";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        {"a link", [&] { fs::create_symlink(dir / "elsewhere", lock); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(lock);
        c.make();
        within_seconds(c.what, [&] {
            EXPECT_FALSE(ui::change_settings(file.string(), [](QSettings& s) {
                s.setValue("language", "ru");
            })) << c.what;
            EXPECT_EQ(ui::read_setting("language"), "en") << c.what;
        });
    }
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));

    fs::remove_all(lock);
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ui::change_settings(file.string(), [](QSettings& s) { s.setValue("language", "ru"); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(held);
    EXPECT_TRUE(ui::change_settings(file.string(), [](QSettings& s) { s.setValue("language", "ru"); }));
    EXPECT_EQ(ui::read_setting("language"), "ru");
}

TEST_F(SettingsFile, ALockThePlayerMayNotOpenIsNoLock) {
    write_bytes(file, kEarlierFile);
    write_bytes(file.string() + ".lock", "");
    fs::permissions(file.string() + ".lock", fs::perms::none);
    fs::permissions(dir, fs::perms::all, fs::perm_options::add);
    fs::permissions(dir / "config", fs::perms::all, fs::perm_options::add);
    fs::permissions(file, fs::perms::all, fs::perm_options::add);
    as_unprivileged([&] {
        within_seconds("an unreadable lock", [&] {
            EXPECT_FALSE(
                ui::change_settings(file.string(), [](QSettings& s) { s.setValue("language", "ru"); }));
        });
    });
    EXPECT_EQ(read_bytes(file), kEarlierFile);
}

// A file far larger than any settings, or one that holds none, is set aside for the player to look at,
// and the game starts afresh without reading it whole.
TEST_F(SettingsFile, AFileTooLargeOrDamagedIsSetAside) {
    const std::string damaged = "[places\nKapitor=@Rect(1 20 659 490)\n\xff\xfe=\n";
    for (const std::string& bytes :
         {std::string(kEarlierFile) + std::string(64 * 1024 * 1024, '#'), damaged}) {
        fs::remove_all(file.string() + ".damaged");
        write_bytes(file, bytes);
        EXPECT_EQ(ui::read_setting("language"), std::nullopt);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(fs::file_size(file.string() + ".damaged"), bytes.size());
        ui::write_setting("language", "ru");
        EXPECT_EQ(ui::read_setting("language"), "ru");
    }
}

// The desktop's base folders are taken only as absolute paths; with no home at all there is no place for
// the settings or the saves, never one at the root of the file system or in the working folder.
TEST_F(SettingsFile, ARelativePlaceIsIgnoredAndNoHomeIsNoPlace) {
    setenv("XDG_CONFIG_HOME", "config", 1);
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(ui::settings_file_path(), (dir / "home" / ".config" / "org.example.deltsar.conf").string());
    EXPECT_EQ(player_save_folder(), (dir / "home" / ".local/share/deltsar").string());
    for (const char* home : std::initializer_list<const char*>{"", "/", "home", nullptr}) {
        if (home) {
            setenv("HOME", home, 1);
        } else {
            unsetenv("HOME");
        }
        EXPECT_EQ(ui::settings_file_path(), "") << (home ? home : "unset");
        EXPECT_EQ(player_save_folder(), "") << (home ? home : "unset");
        EXPECT_EQ(autosave_folder(), "") << (home ? home : "unset");
    }
    ui::write_setting("language", "ru");
    EXPECT_EQ(ui::read_setting("language"), std::nullopt);
}

// A pipe at the set-aside's name is somebody's: it stays, the damaged file is not moved over it, and the
// game starts afresh all the same.
TEST_F(SettingsFile, APipeAtTheSetAsidesNameStays) {
    const fs::path aside = file.string() + ".damaged";
    ASSERT_EQ(mkfifo(aside.c_str(), 0600), 0);
    write_bytes(file, "[places\nKapitor=@Rect(1 20 659 490)\n\xff\xfe=\n");
    within_seconds("a damaged file beside a pipe", [&] {
        EXPECT_EQ(ui::read_setting("language"), std::nullopt);
        ui::write_setting("language", "ru");
        EXPECT_EQ(ui::read_setting("language"), "ru");
    });
    EXPECT_TRUE(fs::is_fifo(aside));
}
