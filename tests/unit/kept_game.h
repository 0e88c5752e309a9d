// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "screens/persist/save_game.h"
#include "tests/unit/test_support.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

// Answers the start-up's questions and presses "Играть" and every report's "OK".
class Player final : public ui::Automation {
  public:
    // Kept in the order shown, each as "title | text".
    std::vector<std::string> messages;
    // The " |" after the title makes it match whole: "Save" does not count a message titled "Save
    // as".
    std::size_t told(const std::string& title) const {
        return std::ranges::count_if(messages,
                                     [&](const std::string& m) { return m.starts_with(title + " |"); });
    }
    // Clicks once per modal form; a form without the expected button gets no click at all.
    void run_modal(ui::Form& form) override {
        const char* button = form.name() == "sloznostigri" ? "cmdgo" : "cmdok";
        if (auto* control = form.control(button)) static_cast<ui::Button*>(control)->player_click();
    }
    void message_shown(const std::string& text, const std::string& title, ui::Icon) override {
        messages.push_back(title + " | " + text);
    }
    // Any prompt other than the name's is answered "25", and no input is ever cancelled.
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Маша" : "25";
    }
};

// A game played in a folder of the test's own, which holds the player's data too.
class GameKept : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("kept");
        // Set before start, so that the start-up already sees the test's own data folder;
        // autosaves() relies on this path.
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        start(7);
    }
    void TearDown() override {
        ui::Program::begin(backend);
        std::error_code error;
        // A test may have taken rights away, and remove_all cannot empty a folder its owner can't
        // write to. The walk does not visit dir itself, hence the separate call after it.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir);
    }
    // Seeds after the reset and before start_program, so that draws made during start-up repeat
    // too. The folder is left alone, so a second call within a test finds the files of the first.
    void start(std::uint64_t seed, StartRequest request = {}) {
        reset_module1();
        module1().random.make_repeatable(seed);
        ui::Program::begin(backend);
        start_program(std::move(request));
    }
    void end_season() {
        static_cast<ui::Button*>(ui::Program::current().find(Kapitor::kName)->control("cmdendturn"))
            ->player_click();
    }
    // The ASSERT leaves only this helper; the calling test runs on after a failed save.
    void save_as(const std::filesystem::path& without_extension) {
        game().run.putsave = without_extension.string();
        ASSERT_TRUE(kapsavegame());
    }
    // Uses EXPECT because ASSERT can't stand in a function that returns a value. Gives the number
    // of snapshots in the history after loading.
    std::size_t load(const std::filesystem::path& path) {
        game().run.putload = path.string();
        EXPECT_TRUE(kaploadgame());
        return history().snapshots().size();
    }
    std::filesystem::path autosaves() const { return dir / "data/deltsar/autosave"; }
    // Follows the current history, so the path can change once another game is started or loaded.
    std::filesystem::path game_folder() const { return autosaves() / history().identity(); }
    // Declared before backend, which is built from it: members are initialised in the order they
    // are declared.
    Player player;
    ui::HeadlessBackend backend{player};
    std::filesystem::path dir;
};
