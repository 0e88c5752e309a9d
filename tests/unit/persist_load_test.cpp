// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/kapitor.h"
#include "app/startup.h"
#include "game/deals/stake_prices.h"
#include "game/proverka.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "game/state_table.h"
#include "screens/module1.h"
#include "screens/persist/save_dialog.h"
#include "screens/persist/save_game.h"
#include "screens/trade/buyshell.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"
#include "ui/files/file_system_calls.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace fs = std::filesystem;

namespace {

// Starts the game as Маша, 25, easy; records every message box; runs a given function inside a modal
// screen other than the difficulty screen.
class Player final : public ui::Automation {
  public:
    // Consulted by run_modal for a form other than the difficulty screen. While it is empty such a
    // form gets no action at all, so a test has to set it before it opens a dialog.
    std::function<void(ui::Form&)> inside_modal;
    // Holds "title | text | icon" for each message in the order shown, for instance "Ошибка
    // загрузки | ... | error". It keeps growing through a test, startup included, until the test
    // itself clears it.
    std::vector<std::string> messages;
    void run_modal(ui::Form& form) override {
        // Tested before inside_modal, so that the difficulty screen is answered the same way
        // whatever hook a test has installed.
        if (form.name() == "sloznostigri") {
            static_cast<ui::Button*>(form.control("cmdgo"))->player_click();
        } else if (inside_modal) {
            inside_modal(form);
        }
    }
    void message_shown(const std::string& text, const std::string& title, ui::Icon icon) override {
        const char* word = icon == ui::Icon::error ? "error" : icon == ui::Icon::warning ? "warning" : "info";
        messages.push_back(title + " | " + text + " | " + word);
    }
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        // Only the name prompt is recognised; any other prompt gets "25", which serves for the
        // age.
        return prompt == "Введите имя" ? "Маша" : "25";
    }
};

std::string with_line(const std::string& text, int line, const std::string& replacement) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(0, start) + replacement + text.substr(text.find("\r\n", start));
}

// The variables of the state by name, as text: two states are the same when these are.
std::vector<std::string> every_value(bool saved_only = false) {
    std::vector<std::string> all;
    for (const auto& row : state_variables()) {
        // A save_line of 0 marks a variable that has no line in the save file.
        if (saved_only && row.save_line == 0) continue;
        // The variable comes as a variant of typed pointers, and the generic lambda prints
        // whichever type it holds. Entries follow the order of the table, so two results can be
        // compared as plain vectors.
        std::visit(
            [&](auto* value) {
                std::ostringstream text;
                text << row.name << "=" << *value;
                all.push_back(text.str());
            },
            row.where(game()));
    }
    return all;
}

// Gives a variable the value of its own kind out of the three.
void assign(const StateVariable& row, std::int64_t number, const std::string& text, bool flag) {
    // The type of the pointer decides which of the three values is used; the other two are
    // ignored. The number is narrowed by a cast without a range check, so the caller has to pass
    // one that fits the variable.
    std::visit(
        [&](auto* where) {
            using V = std::remove_pointer_t<decltype(where)>;
            if constexpr (std::is_same_v<V, std::string>) {
                *where = text;
            } else if constexpr (std::is_same_v<V, bool>) {
                *where = flag;
            } else {
                *where = static_cast<V>(number);
            }
        },
        row.where(game()));
}

// Found from the path this source was compiled under, so the source tree must still be there when
// the test runs.
const fs::path kHandWritten = fs::path(__FILE__).parent_path() / "../scenarios/persist/files/rukopis.dlr";

class GameInProgress : public ::testing::Test {
  protected:
    // The order matters: the random source is seeded after the reset and before the start, so that
    // draws made while starting repeat from run to run, and the backend is in place before
    // start_program puts its questions to the player.
    void SetUp() override {
        reset_module1();
        module1().random.make_repeatable(1);
        ui::Program::begin(backend);
        start_program();
        dir = fresh_test_folder("persist");
    }
    void TearDown() override {
        ui::Program::begin(backend);
        fs::remove_all(dir);
    }
    // Takes the path without ".dlr", which the save adds: "igra" becomes "igra.dlr". load() below
    // takes the full name instead.
    bool save_as(const fs::path& path_without_extension) {
        game().run.putsave = path_without_extension.string();
        return kapsavegame();
    }
    bool load(const fs::path& path) {
        game().run.putload = path.string();
        return kaploadgame();
    }
    // Declared before backend, whose initializer takes it; members are built in this order and
    // destroyed in reverse, so the player outlives the backend.
    Player player;
    ui::HeadlessBackend backend{player};
    fs::path dir;
};

}  // namespace

TEST_F(GameInProgress, SaveThenLoadGivesBackEverySavedValue) {
    // A distinct value in every line, within its kind; then the derived figures as the game keeps them.
    for (const auto& row : state_variables()) {
        if (row.save_line == 0) continue;
        const int line = row.save_line;
        const std::int64_t number =
            row.kind == VarKind::i32 ? (line % 2 ? -1 : 1) * (line * 1000003 + 7) : line - 100;
        assign(row, number, "Строка " + std::to_string(line), true);
    }
    game().rabociitop = 50;
    // Both run before the snapshot, so that saved holds the figures they compute and not the
    // loop's numbers.
    proverka(game(), effects());
    poroverkabirza(game(), effects());
    // Variables without a line are left out, because the file cannot bring them back.
    const auto saved = every_value(true);
    ASSERT_TRUE(save_as(dir / "igra"));

    // Overwrites what was saved, so that a load which restored nothing could not pass the
    // comparison.
    for (const auto& row : state_variables()) {
        if (row.save_line == 0) continue;
        assign(row, 1, "другая", false);
    }
    ASSERT_TRUE(load(dir / "igra.dlr"));
    EXPECT_EQ(every_value(true), saved);
    EXPECT_EQ(ui::screen<Kapitor>().txtsloznost->text(), "-99");  // a difficulty the game never sets
    EXPECT_TRUE(player.messages.empty());
}

TEST_F(GameInProgress, AFileWrittenByHandLoadsAndIsWrittenAgainByteForByte) {
    ASSERT_TRUE(load(kHandWritten));
    // Leading spaces, inner quotes and the comma all belong to the name: loading must neither trim
    // it nor split it.
    EXPECT_EQ(game().imia, "  Маша \"Ягодка\", 25");
    EXPECT_EQ(game().vremia, "Осень");
    // The lowest value an i32 can hold, which a parser that reads the digits first and negates
    // afterwards would overflow on.
    EXPECT_EQ(game().buildings[BuildingIndex::zavod].rashod, std::numeric_limits<i32>::min());
    ASSERT_TRUE(save_as(dir / "kopia"));
    // Comparing bytes also holds the writer to the file's spacing, quoting and line ends, which
    // comparing values would miss.
    EXPECT_EQ(read_bytes(dir / "kopia.dlr"), read_bytes(kHandWritten));
}

TEST_F(GameInProgress, ABadFileChangesNothingAndSaysWhereItFailed) {
    const std::string good = save_file_text(game());
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 7 % 256);
    // Each line is a well-formed number of 5 bytes, and 2097152 of them make exactly 10 MB. The
    // expected message names the size and no line, so the bound has to win over the complaint
    // about extra lines.
    std::string ten_megabytes;
    while (ten_megabytes.size() < 10 * 1024 * 1024) ten_megabytes += " 1 \r\n";
    fs::create_directory(dir / "katalog.dlr");
    // Most cases spoil one thing in a good file, so the reason can name the exact line. 165.dlr is
    // cut at the last " 0 " line and 167.dlr gains one, on either side of the required 166. 40000
    // is just a number too big for 16 bits, while 51 fits the type but exceeds that line's own
    // limit of 50.
    const struct {
        std::string name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"pusto.dlr", "", "строка 1: строки нет: файл кончается раньше 166-й строки"},
        {"165.dlr", good.substr(0, good.rfind(" 0 \r\n")),
         "строка 166: строки нет: файл кончается раньше 166-й строки"},
        {"167.dlr", good + " 0 \r\n", "строка 167: лишняя строка: в записанной игре ровно 166 строк"},
        {"bukva.dlr", with_line(good, 4, " 10000o "), "строка 4: здесь должно стоять целое число"},
        {"40000.dlr", with_line(good, 3, " 40000 "), "строка 3: число вне пределов от -32768 до 32767"},
        {"maybe.dlr", with_line(good, 43, "maybe"), "строка 43: здесь должно стоять True или False"},
        {"binary.dlr", binary, "строка 1: здесь должно стоять целое число"},
        {"katalog.dlr", "", "это каталог, а не файл"},
        {"10mb.dlr", ten_megabytes, "файл слишком велик для записанной игры"},
        {"51.dlr", with_line(good, 17, " 51 "), "строка 17: число вне пределов от 0 до 50"},
        {"netu.dlr", "", "файл не найден"},
    };
    for (const auto& c : cases) {
        // These two keep their empty bytes unused: one name is already a directory, and the other
        // must not exist.
        if (c.name != "katalog.dlr" && c.name != "netu.dlr") write_bytes(dir / c.name, c.bytes);
    }
    // Reading fails although opening succeeds, whoever runs the test.
    const fs::path unreadable = "/proc/self/mem";
    // Includes the variables that are not saved, since a refused file may not disturb those
    // either.
    const auto before = every_value();
    auto attempt = [&](const fs::path& path, const std::string& why) {
        player.messages.clear();
        EXPECT_FALSE(load(path)) << path;
        // load() wrote this path itself; it is emptied so that the comparison does not count the
        // test's own write as a change.
        game().run.putload.clear();
        EXPECT_EQ(every_value(), before) << path;
        EXPECT_EQ(player.messages,
                  std::vector<std::string>{"Ошибка загрузки | Не удалось загрузить игру из файла " +
                                           path.string() + " (" + why + ") | error"});
    };
    for (const auto& c : cases) attempt(dir / c.name, c.why);
    // Reading from offset 0 asks for memory that is not mapped, which Linux answers with an I/O
    // error, hence the wording of a disk failure.
    attempt(unreadable, "сбой диска");
}

// The state before the load and the file differ in both directions: the bar is in both, the villa
// only in the state, the house, car and doctor only in the file. Marks must therefore be set,
// cleared and left alone in one load.
TEST_F(GameInProgress, LoadingSetsTheMarksWithoutAnyClick) {
    GameState& s = game();
    // Owned now: the bar (also in the file) and the villa (not in the file); the file adds the doctor.
    buyshell& screen = ui::screen<buyshell>();
    screen.box(BuildingIndex::bar)->set_checked(true);
    s.buildings[BuildingIndex::bar] = {.est = 1, .flag = -1};
    screen.box(PossessionIndex::willa)->set_checked(true);
    s.possessions[PossessionIndex::willa] = {.est = 1, .flag = -1};
    ASSERT_TRUE(save_as(dir / "before"));
    std::vector<std::string> clicks;
    auto record = [&](ui::CheckBox* box, const i16& flag) {
        // The box is captured by value because the parameter is gone when the handler runs. The
        // flag is captured by reference, so the text tells its value at the moment of the click,
        // not at the time of recording.
        box->on_click = [&, box] { clicks.push_back(box->name() + (flag == 0 ? " idle" : " ARMED")); };
    };
    // Installed after the setup above, so that ticking the boxes there is not recorded. These
    // handlers replace the screen's own.
    for (BuildingIndex b : kAllBuildings) record(screen.box(b), s.buildings[b].flag);
    for (PossessionIndex p : kAllPossessions) record(screen.box(p), s.possessions[p].flag);
    for (StaffIndex k : kAllStaff) record(screen.box(k), s.staff[k].flag);

    // Each edit swaps the content of one line and keeps the line count, so the later line numbers
    // stay valid.
    std::string file = read_bytes(dir / "before.dlr");
    file = with_line(file, 46, " 1 ");  // estdom
    file = with_line(file, 96, " 0 ");  // estwilla
    file = with_line(file, 94, " 1 ");  // estcar
    file = with_line(file, 23, " 1 ");  // estvrach
    write_bytes(dir / "after.dlr", file);
    ASSERT_TRUE(load(dir / "after.dlr"));

    // The marks are shown, not clicked: no sale or dismissal runs.
    EXPECT_EQ(clicks, std::vector<std::string>{});
    // The flags follow from what the file says is owned: -1 for owned, 0 for not. The villa's goes
    // from -1 back to 0.
    EXPECT_EQ(s.buildings[BuildingIndex::bar].flag, -1);
    EXPECT_EQ(s.buildings[BuildingIndex::dom].flag, -1);
    EXPECT_EQ(s.possessions[PossessionIndex::car].flag, -1);
    EXPECT_EQ(s.possessions[PossessionIndex::willa].flag, 0);
    EXPECT_EQ(s.staff[StaffIndex::vrach].flag, -1);
    EXPECT_TRUE(screen.box(BuildingIndex::dom)->checked());
    EXPECT_FALSE(screen.box(PossessionIndex::willa)->checked());
    EXPECT_TRUE(ui::screen<Kapitor>().cmdzdorovie->visible());
    EXPECT_TRUE(ui::screen<Kapitor>().cmdhospital->visible());
    EXPECT_FALSE(ui::screen<Kapitor>().cmdup->visible());
}

// The new game has to be written beside the old file and take its name only when complete; writing
// straight into igra.dlr would destroy the previous save at the first failure.
TEST_F(GameInProgress, ASaveThatFailsPartWayLeavesThePreviousFileAsItWas) {
    const std::string previous = "старая игра\r\n";
    write_bytes(dir / "igra.dlr", previous);
    game().imia = std::string(4000, 'x');  // a file well beyond the limit below
    rlimit saved_limit{};
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the save can report.
    const auto saved_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_limit;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // without privileges.
    tiny.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept and checked later, because the limit covers the whole process and would
    // also hit test output that goes to a file.
    const bool written = save_as(dir / "igra");
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, saved_signal);

    EXPECT_FALSE(written);
    EXPECT_EQ(player.messages, std::vector<std::string>{"Ошибка записи | Не удалось сохранить игру в файл " +
                                                        (dir / "igra.dlr").string() +
                                                        " (файл слишком велик для этого диска) | error"});
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(GameInProgress, ASaveThatTheDiskDidNotConfirmIsASaveAndSaysSo) {
    write_bytes(dir / "igra.dlr", "старая игра\r\n");
    // The folder cannot be synced once the new file has taken the old one's name.
    struct FolderSyncFails : FileSystemCalls {
        int fsync(int fd) override {
            struct stat info {};
            // Only directories fail; an ordinary file is passed on to the real fsync, so the save
            // gets as far as the rename and just the last confirmation is missing.
            if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
                errno = EIO;
                return -1;
            }
            return FileSystemCalls::fsync(fd);
        }
    } calls;
    // Declared after calls, so it is destroyed first and does not outlive the object it refers to.
    const SystemCallsReplaced replaced(calls);
    // The dialog closes when the save says it has saved.
    EXPECT_TRUE(save_as(dir / "igra"));
    EXPECT_EQ(player.messages,
              std::vector<std::string>{"Запись не подтверждена | Игра сохранена в файл " +
                                       (dir / "igra.dlr").string() +
                                       ", но диск не подтвердил запись (сбой диска) | warning"});
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), save_file_text(game()));
    EXPECT_EQ(game().run.nomerfaila, kLowestFreeFileHandle);
}

TEST_F(GameInProgress, ADriveThatIsNotReadyLeavesTheListsWhereTheyWere) {
    player.inside_modal = [&](ui::Form& dialog) {
        auto* drives = static_cast<ui::DriveList*>(dialog.control("disksave"));
        auto* dirs = static_cast<ui::DirList*>(dialog.control("Dirsave"));
        auto* files = static_cast<ui::FileList*>(dialog.control("filesave"));
        ASSERT_TRUE(dirs->set_path(dir.string()));
        // Read back from the list rather than taken from dir, since the list may spell the same
        // folder differently.
        const std::string where = dirs->path();
        drives->set_drive((dir / "no-such-drive").string());
        // The drive list keeps the failed choice while both other lists stay put.
        EXPECT_EQ(drives->drive(), (dir / "no-such-drive").string());
        EXPECT_EQ(dirs->path(), where);
        EXPECT_EQ(files->path(), where);
        dialog.player_close();
    };
    open_save_dialog();
    // A drive that is not ready is passed over silently, unlike an unreadable one, which gets a
    // message.
    EXPECT_TRUE(player.messages.empty());
}

TEST_F(GameInProgress, ANameInTheOldCodePageIsShownDecodedAndLoadsSavesAndEntersAsItsBytes) {
    const std::string folder_name = "\xCF\xE0\xEF\xEA\xE0";  // "Папка" in Windows-1251
    const std::string file_name = "\xC8\xE3\xF0\xE0.dlr";    // "Игра.dlr"
    // Resolved first, so that links in the temporary path cannot make the path comparisons below
    // fail.
    const fs::path home = fs::canonical(dir);
    fs::create_directory(home / folder_name);
    game().nalichnie = 1234;
    proverka(game(), effects());
    ASSERT_TRUE(save_as(home / "igra"));
    // Saved under a plain name and then renamed, so the loading half does not depend on saving
    // under such names.
    fs::rename(home / "igra.dlr", home / folder_name / file_name);
    // Cleared so that 1234 can come back only from the file.
    game().nalichnie = 0;
    auto lists = [](ui::Form& dialog) {
        return std::tuple(static_cast<ui::DirList*>(dialog.control("Dirsave")),
                          static_cast<ui::FileList*>(dialog.control("filesave")),
                          static_cast<ui::TextField*>(dialog.control("txtsavegame")));
    };
    player.inside_modal = [&](ui::Form& dialog) {
        auto [dirs, files, field] = lists(dialog);
        ASSERT_TRUE(dirs->set_path(home.string()));
        ASSERT_TRUE(dirs->player_pick((home / folder_name).string()));
        EXPECT_EQ(dirs->path(), (home / folder_name).string());
        // The list holds the raw bytes of the name, while the text field below shows it decoded.
        // Loading must go by the bytes, since the decoded name matches no file on disk.
        EXPECT_EQ(files->items(), std::vector<std::string>{file_name});
        files->player_pick(file_name);
        EXPECT_EQ(field->text(), "Игра.dlr");
        static_cast<ui::Button*>(dialog.control("cmdload"))->player_click();
    };
    open_load_dialog();
    EXPECT_EQ(game().nalichnie, 1234);
    EXPECT_EQ(game().run.putload, (home / folder_name / file_name).string());

    player.inside_modal = [&](ui::Form& dialog) {
        auto [dirs, files, field] = lists(dialog);
        ASSERT_TRUE(dirs->set_path((home / folder_name).string()));
        field->player_type("kopia");
        static_cast<ui::Button*>(dialog.control("cmdsave"))->player_click();
    };
    open_save_dialog();
    // The state has not changed since the load, so the copy must equal the file it came from, and
    // finding it here shows that the typed name landed in the byte-named folder.
    EXPECT_EQ(read_bytes(home / folder_name / "kopia.dlr"), read_bytes(home / folder_name / file_name));
    EXPECT_TRUE(player.messages.empty());
}

TEST_F(GameInProgress, AFolderOrADriveThatCannotBeReadLeavesTheListsWhereTheyWereAndSaysSo) {
    const fs::path home = fs::canonical(dir);
    const fs::path shut = home / "zakryta";
    fs::create_directory(shut);
    fs::permissions(shut, fs::perms::none);
    // Root ignores permission bits and could read the closed folder, so the dialog runs without
    // privileges.
    as_unprivileged([&] {
        player.inside_modal = [&](ui::Form& dialog) {
            auto* drives = static_cast<ui::DriveList*>(dialog.control("disksave"));
            auto* dirs = static_cast<ui::DirList*>(dialog.control("Dirsave"));
            auto* files = static_cast<ui::FileList*>(dialog.control("filesave"));
            ASSERT_TRUE(dirs->set_path(home.string()));
            // The pick counts as made although the folder cannot be opened; the failure shows in
            // the message and in the unchanged paths.
            EXPECT_TRUE(dirs->player_pick(shut.string()));
            EXPECT_EQ(dirs->path(), home.string());
            EXPECT_EQ(files->path(), home.string());
            drives->set_drive(shut.string());
            EXPECT_EQ(dirs->path(), home.string());
            EXPECT_EQ(files->path(), home.string());
            dialog.player_close();
        };
        open_save_dialog();
        const std::string why = shut.string() + " (нет прав на чтение) | error";
        EXPECT_EQ(player.messages,
                  (std::vector<std::string>{"Ошибка чтения | Не удалось прочитать папку " + why,
                                            "Ошибка чтения | Не удалось прочитать диск " + why}));
    });
    // Opened again so that TearDown can read and remove it.
    fs::permissions(shut, fs::perms::owner_all);
}

TEST_F(GameInProgress, AGameBeyondTheSizeBoundIsNotWrittenAndSaysWhy) {
    // The name alone fills the whole bound, so the remaining lines push the file over it.
    game().imia = std::string(kMaxSaveFileBytes, 'x');
    EXPECT_FALSE(save_as(dir / "igra"));
    EXPECT_EQ(player.messages, std::vector<std::string>{"Ошибка записи | Не удалось сохранить игру в файл " +
                                                        (dir / "igra.dlr").string() +
                                                        " (игра слишком велика для файла записи) | error"});
    EXPECT_FALSE(fs::exists(dir / "igra.dlr"));
}
