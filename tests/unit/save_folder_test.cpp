// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save/load dialog's lists start: the folder the game was started in when the player chose it,
// else the folder last saved into, else the player's save folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "screens/persist/player_folders.h"
#include "screens/persist/save_folder.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// A home folder, a data and a settings folder of the test's own, and the folder the game was started in.
class StartFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("start");
        was = fs::current_path();
        for (const char* name : {"home", "data", "config", "terminal"}) fs::create_directory(dir / name);
        setenv("HOME", (dir / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    void TearDown() override {
        fs::current_path(was);
        fs::remove_all(dir);
    }
    fs::path dir;
    fs::path was;
};

}  // namespace

TEST_F(StartFolder, AMenuStartGoesToTheSaveFolderThenToTheLastFolderSavedInto) {
    fs::current_path(dir / "home");
    EXPECT_EQ(dialog_start_folder(), player_save_folder());
    EXPECT_TRUE(fs::is_directory(player_save_folder()));
    fs::create_directory(dir / "home" / "igry");
    remember_save_folder((dir / "home" / "igry").string());
    EXPECT_EQ(dialog_start_folder(), (dir / "home" / "igry").string());
    // a folder that has gone since is passed over
    fs::remove(dir / "home" / "igry");
    EXPECT_EQ(dialog_start_folder(), player_save_folder());
}

TEST_F(StartFolder, ATerminalInAFolderOfThePlayersStartsThereAsBefore) {
    remember_save_folder((dir / "home").string());
    fs::current_path(dir / "terminal");
    EXPECT_EQ(fs::path(dialog_start_folder()), fs::current_path());
}

TEST_F(StartFolder, AFolderTheGameCannotWriteOrTheRootGoesToTheSaveFolder) {
    fs::current_path("/");
    EXPECT_EQ(dialog_start_folder(), player_save_folder());
    fs::permissions(dir / "terminal", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    fs::permissions(dir / "config", fs::perms::all);
    fs::current_path(dir / "terminal");
    as_unprivileged([&] { EXPECT_EQ(dialog_start_folder(), player_save_folder()); });
}
