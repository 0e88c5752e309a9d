#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kapitor.h"
#include "app/startup.h"
#include "game/history_file.h"
#include "game/save/autosave_names.h"
#include "game/save/save_format.h"
#include "screens/module1.h"
#include "screens/persist/save_game.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace fs = std::filesystem;

namespace {

// Answers the start-up's questions and presses "Играть" and every report's "OK".
class Player final : public ui::Automation {
  public:
    std::vector<std::string> messages;
    std::size_t told(const std::string& title) const {
        return std::ranges::count_if(messages,
                                     [&](const std::string& m) { return m.starts_with(title + " |"); });
    }
    void run_modal(ui::Form& form) override {
        const char* button = form.name() == "sloznostigri" ? "cmdgo" : "cmdok";
        if (auto* control = form.control(button)) static_cast<ui::Button*>(control)->player_click();
    }
    void message_shown(const std::string& text, const std::string& title, ui::Icon) override {
        messages.push_back(title + " | " + text);
    }
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Маша" : "25";
    }
};

class GameKept : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fresh_test_folder("history");
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        start(7);
    }
    void TearDown() override {
        ui::Program::begin(backend);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void start(std::uint64_t seed) {
        reset_module1();
        module1().random.make_repeatable(seed);
        ui::Program::begin(backend);
        start_program();
    }
    void end_season() {
        static_cast<ui::Button*>(ui::Program::current().find(Kapitor::kName)->control("cmdendturn"))
            ->player_click();
    }
    void save_as(const fs::path& without_extension) {
        game().run.putsave = without_extension.string();
        ASSERT_TRUE(kapsavegame());
    }
    std::size_t load(const fs::path& path) {
        game().run.putload = path.string();
        EXPECT_TRUE(kaploadgame());
        return history().snapshots().size();
    }
    fs::path autosaves() const { return dir / "data/deltsar/autosave"; }
    Player player;
    ui::HeadlessBackend backend{player};
    fs::path dir;
};

}  // namespace

TEST_F(GameKept, EveryDamagedOrForeignHistoryIsPassedOverAndTheChartsStartAgain) {
    for (int i = 0; i < 3; ++i) end_season();
    save_as(dir / "igra");
    const std::string good = read_bytes(dir / "igra.dlr.history");
    ASSERT_EQ(load(dir / "igra.dlr"), 4u);
    const std::string header_end = good.substr(0, good.find('\n', good.find('\n') + 1) + 1);
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"cut inside its last line", good.substr(0, good.size() - 3)},
        {"cut after its header", header_end},
        {"binary", std::string("\0\xff\x01\n\x7f", 5)},
        {"of another version", "deltsar-history 0" + good.substr(good.find('\n'))},
        {"with a figure out of its range", header_end + "99999,1" + good.substr(header_end.size() + 4)},
        {"with a blank in a number",
         good.substr(0, header_end.size()) + " " + good.substr(header_end.size())},
        {"of another game", good.substr(0, good.rfind('\n', good.size() - 2) + 1) + "1" +
                                good.substr(good.find(',', good.rfind('\n', good.size() - 2)))},
    };
    for (const auto& [what, bytes] : damaged) {
        write_bytes(dir / "igra.dlr.history", bytes);
        EXPECT_EQ(load(dir / "igra.dlr"), 1u) << what;
    }
    // Huge, a folder, a pipe: refused by what they are, without waiting on the pipe.
    write_bytes(dir / "igra.dlr.history", good + std::string(kMaxHistoryFileBytes, '1'));
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    fs::remove(dir / "igra.dlr.history");
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    fs::create_directory(dir / "igra.dlr.history");
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    fs::remove(dir / "igra.dlr.history");
    ASSERT_EQ(mkfifo((dir / "igra.dlr.history").c_str(), 0600), 0);
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    EXPECT_EQ(player.told("Ошибка загрузки"), 0u);
}

TEST_F(GameKept, AHistoryWrittenAndReadBackIsTheSameFigureForFigure) {
    for (int i = 0; i < 5; ++i) end_season();
    const Snapshots before = history().snapshots();
    Bookings pending;
    pending.vklad = -1000;
    const auto back = read_history_file_text(history_file_text(before, game(), pending), game());
    ASSERT_TRUE(back);
    EXPECT_EQ(history_file_text(back->snapshots, game(), back->pending),
              history_file_text(before, game(), pending));
    EXPECT_EQ(back->snapshots.back().booked.rostkredita, before.back().booked.rostkredita);
    EXPECT_EQ(back->pending.vklad, -1000);
}

TEST_F(GameKept, TheSameSeedsGiveTheSameGameWithAndWithoutAutosave) {
    for (int i = 0; i < 12; ++i) end_season();
    const std::string with_autosave = save_file_text(game());
    ASSERT_TRUE(fs::exists(autosaves() / "2002 Весна.dlr"));
    setenv("XDG_DATA_HOME", "/dev/null/nowhere", 1);
    start(7);
    for (int i = 0; i < 12; ++i) end_season();
    EXPECT_EQ(player.told("Автосохранение"), 1u) << "an autosave that fails is told once";
    EXPECT_EQ(save_file_text(game()), with_autosave);
    EXPECT_EQ(read_bytes(autosaves() / "2002 Весна.dlr"), with_autosave);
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

TEST(AutosaveNames, TheNewestAreKeptByWhenWrittenThenBySeason) {
    const std::vector<AutosaveFile> files{
        {"1999 Лето.dlr", 5},  {"2000 Весна.dlr", 5}, {"1999 Зима.dlr", 5},
        {"2003 Осень.dlr", 1}, {"мой.dlr", 9},        {"2001 Весна.dlr.history", 9},
    };
    const auto newest = autosaves_newest_first(files);
    ASSERT_EQ(newest.size(), 4u);
    EXPECT_EQ(newest[0].name, "2000 Весна.dlr");
    EXPECT_EQ(newest[2].name, "1999 Лето.dlr");
    EXPECT_EQ(newest[3].name, "2003 Осень.dlr");
    EXPECT_EQ(autosaves_beyond(files, 2), (std::vector<std::string>{"1999 Лето.dlr", "2003 Осень.dlr"}));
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
