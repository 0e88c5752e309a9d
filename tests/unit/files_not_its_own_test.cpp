// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/fame/hall_of_fame_file.h"
#include "game/history_file.h"
#include "game/save/autosave_job.h"
#include "game/save/save_format.h"
#include "screens/info/history_csv.h"
#include "screens/module1.h"
#include "screens/persist/game_files.h"
#include "tests/unit/test_support.h"
#include "ui/files/file_writer.h"
#include "ui/settings_file.h"

namespace fs = std::filesystem;

namespace {

// One of the files the game writes: where it goes in the test's folder, who names it, and the write
// itself, with the cause it tells the player (the history beside a save tells none).
struct Writer {
    const char* what;
    NamedBy named_by;
    // Whether the write tells the player why it was refused.
    bool tells;
    std::function<fs::path(const fs::path& dir)> place;
    std::function<std::optional<std::string>(const fs::path& place)> write;
};

std::optional<std::string> cause_of(const std::optional<WriteFailure>& failure) {
    return failure ? std::optional(failure->cause) : std::nullopt;
}

std::optional<std::string> save_at(const fs::path& path) {
    return cause_of(write_game_files(path.string(), game()));
}

// The save beside the history is written too; only the history's place is taken.
std::optional<std::string> history_of(const fs::path& history) {
    std::string save = history.string();
    save.resize(save.size() - std::string(".history").size());
    write_game_files(save, game());
    return std::nullopt;
}

// An autosave into the folder of `save`, with its game's history written whole, as a game's first is.
std::optional<std::string> autosave_at(const fs::path& save) {
    const AutosaveJob job{.root = save.parent_path().parent_path().string(),
                          .game = save.parent_path().filename().string(),
                          .save_name = save.filename().string(),
                          .save_text = save_file_text(game()),
                          .history_text = history_file_text({take_snapshot(game(), {})}, game(), {},
                                                            "20270103-184012-3f9a2c1b7d4e5f60"),
                          .whole_history = true,
                          .history_offset = 0,
                          .every_game = false};
    return run_autosave(job).not_written;
}

const Writer kWriters[] = {
    {"the save", NamedBy::player, true, [](const fs::path& d) { return d / "igra.dlr"; }, save_at},
    {"the save's history", NamedBy::game, false, [](const fs::path& d) { return d / "igra.dlr.history"; },
     history_of},
    {"an autosave", NamedBy::game, true, [](const fs::path& d) { return d / "00001 Весна 1999.dlr"; },
     autosave_at},
    {"an autosave's history", NamedBy::game, false, [](const fs::path& d) { return d / "history"; },
     [](const fs::path& p) {
         autosave_at(p.parent_path() / "00001 Весна 1999.dlr");
         return std::optional<std::string>();
     }},
    {"the hall of fame", NamedBy::game, true, [](const fs::path& d) { return d / "zal_slavy.txt"; },
     [](const fs::path& p) { return cause_of(write_hall_file(p.string(), HallOfFame{})); }},
    {"the settings", NamedBy::game, false, [](const fs::path&) { return fs::path(ui::settings_file_path()); },
     [](const fs::path&) {
         ui::write_setting("saves/folder", "/tmp");
         return std::optional<std::string>();
     }},
    {"the table", NamedBy::player, true, [](const fs::path& d) { return d / "grafik.csv"; },
     [](const fs::path& p) { return cause_of(write_history_csv(p.string(), history())); }},
};

// What takes the file's place before the write.
enum class Planted { link_to_device, link_to_pipe, link_to_file, dangling_link, device, pipe };

struct Plant {
    const char* what;
    Planted planted;
    // The cause told when the write is refused; nothing when it is written.
    std::optional<std::string> refused;
};

bool needs_device(Planted planted) {
    return planted == Planted::link_to_device || planted == Planted::device;
}

class NotItsOwn : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("not-its-own");
        // The settings go where the other files of the game go.
        setenv("XDG_CONFIG_HOME", (dir / "game").c_str(), 1);
    }
    void fresh_folders() {
        for (const char* folder : {"game", "other"}) {
            fs::remove_all(dir / folder);
            fs::create_directories(dir / folder);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    void write_in_place_of(const std::vector<Plant>& plants);
    void make(Planted planted, const fs::path& place) {
        const fs::path device = dir / "other" / "zero";
        const fs::path pipe = dir / "other" / "kanal";
        const fs::path file = dir / "other" / "chuzhoi.txt";
        if (needs_device(planted)) {
            ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
        }
        ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
        write_bytes(file, "чужой файл");
        switch (planted) {
            case Planted::link_to_device:
                fs::create_symlink(device, place);
                break;
            case Planted::link_to_pipe:
                fs::create_symlink(pipe, place);
                break;
            case Planted::link_to_file:
                fs::create_symlink(file, place);
                break;
            case Planted::dangling_link:
                fs::create_symlink(dir / "other" / "netu", place);
                break;
            case Planted::device:
                ASSERT_EQ(mknod(place.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
                break;
            case Planted::pipe:
                ASSERT_EQ(mkfifo(place.c_str(), 0666), 0);
                break;
        }
    }

    fs::path dir;
};

// A write that waited on a pipe would never end: it is told after a few seconds instead.
std::optional<std::string> write_within_seconds(const Writer& writer, const fs::path& place) {
    auto done = std::make_shared<std::promise<std::optional<std::string>>>();
    auto result = done->get_future();
    std::thread([done, &writer, place] { done->set_value(writer.write(place)); }).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "writing " << writer.what << " never returned";
        std::abort();
    }
    return result.get();
}

}  // namespace

// Every file the game writes, its place taken in turn by each of `plants`: nothing waits, a device stays a
// device and the pipe a pipe, and the file is written as a regular file or refused with its cause. A link
// the game did not make is never written through; one the player chose to a regular file is.
void NotItsOwn::write_in_place_of(const std::vector<Plant>& plants) {
    for (const Writer& writer : kWriters) {
        for (const Plant& plant : plants) {
            const std::string what = std::string(writer.what) + " in place of " + plant.what;
            fresh_folders();
            const fs::path place = writer.place(dir / "game");
            make(plant.planted, place);
            const auto cause = write_within_seconds(writer, place);

            const fs::path device = plant.planted == Planted::device ? place : dir / "other" / "zero";
            if (needs_device(plant.planted)) {
                EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device))) << what;
            }
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "other" / "kanal"))) << what;
            const bool through = plant.planted == Planted::link_to_file && writer.named_by == NamedBy::player;
            EXPECT_EQ(read_bytes(dir / "other" / "chuzhoi.txt") == "чужой файл", !through) << what;
            if (plant.refused) {
                if (writer.tells) {
                    EXPECT_EQ(cause, plant.refused) << what;
                }
                EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(place))) << what;
            } else {
                EXPECT_EQ(cause, std::nullopt) << what;
                EXPECT_EQ(fs::is_symlink(place), through) << what;
                EXPECT_TRUE(fs::is_regular_file(place)) << what;
            }
        }
    }
}

TEST_F(NotItsOwn, NoFileTheGameWritesHarmsALinkOrAPipeInItsPlace) {
    write_in_place_of({
        {"a link to a pipe", Planted::link_to_pipe, "это канал, а не файл"},
        {"a link to a file in another folder", Planted::link_to_file, std::nullopt},
        {"a dangling link", Planted::dangling_link, std::nullopt},
        {"a pipe itself", Planted::pipe, "это канал, а не файл"},
    });
}

// The device is the system's zero device, made afresh in the test's own folder: no device of the machine
// is ever a place to write.
TEST_F(NotItsOwn, NoFileTheGameWritesHarmsADeviceInItsPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a device node";
    write_in_place_of({
        {"a link to a device", Planted::link_to_device, "это устройство, а не файл"},
        {"the device itself", Planted::device, "это устройство, а не файл"},
    });
}
