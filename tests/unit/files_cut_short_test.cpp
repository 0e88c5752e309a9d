// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/unit/test_support.h"
#include "ui/files/file_system_calls.h"
#include "ui/files/file_writer.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, plants leftovers or interrupts a save there, then lets an
// ordinary save run and looks at what remains. The target must hold one whole content, and names
// beginning with ".deltsar-" reveal temporaries. Those names carry a process number, so the tests
// need numbers of ended, living and current processes. Replaced file system calls force the paths
// that a healthy disk would seldom take.
class CutShort : public ::testing::Test {
  protected:
    void SetUp() override { dir = fresh_test_folder("cut"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

std::vector<std::string> temporaries_in(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".deltsar-")) found.push_back(name);
    }
    return found;
}

// The number of a process that has ended and been reaped.
pid_t gone_process() {
    // The child leaves by _exit, so it runs none of the exit handlers inherited from the test
    // program. Until waitpid reaps it, its number would still belong to a zombie.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A file system that cannot make a file without a name, so that every save has a named temporary.
class OnlyNamedFiles : public FileSystemCalls {
  public:
    int open(const char* path, int flags, mode_t mode) override {
        // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so the whole mask is compared; testing
        // for any common bit would also refuse a plain opening of a folder.
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return FileSystemCalls::open(path, flags, mode);
    }
};

}  // namespace

TEST_F(CutShort, TheTemporariesOfProcessesThatAreGoneAreRemovedByTheNextSave) {
    const std::string gone = std::to_string(gone_process());
    const std::string own = std::to_string(getpid());
    // The parent is still running, so a temporary under its number may belong to a save in
    // progress and must stay.
    const std::string living = std::to_string(getppid());
    for (const std::string& name :
         {".deltsar-" + gone + "-0.tmp", ".deltsar-" + gone + "-9f3a0c11d2e4b5a6.tmp",
          ".deltsar-" + own + "-3.tmp", ".deltsar-" + living + "-0.tmp", std::string(".deltsar-x-0.tmp"),
          ".deltsar-" + gone + ".tmp", std::string("igra.dlr")})
        write_bytes(dir / name, "old");
    OnlyNamedFiles calls;
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new", NamedBy::game, calls), std::nullopt);
    std::vector<std::string> left = temporaries_in(dir);
    std::vector<std::string> kept{".deltsar-" + gone + ".tmp", ".deltsar-" + living + "-0.tmp",
                                  ".deltsar-x-0.tmp"};
    // A directory is listed in no set order, and process numbers change how the names sort, so
    // both lists are sorted before comparing.
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

TEST_F(CutShort, AHundredLeftoversUnderThisProcesssNumberDoNotStopASave) {
    // Counters 0 to 99 are all taken under the current number.
    for (int i = 0; i < 100; ++i)
        write_bytes(dir / (".deltsar-" + std::to_string(getpid()) + "-" + std::to_string(i) + ".tmp"), "");
    OnlyNamedFiles calls;
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new", NamedBy::game, calls), std::nullopt);
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), "new");
    EXPECT_TRUE(temporaries_in(dir).empty());
}

// A process that saves again and again is killed at random moments, with and without files that have no
// name until they are whole: the target is always one whole file, and the next save leaves no temporary.
TEST_F(CutShort, AProcessKilledWhileSavingLeavesAWholeFileAndNothingThatOutlivesTheNextSave) {
    const fs::path target = dir / "igra.dlr";
    const std::string first(256 * 1024, 'a');
    const std::string second(200 * 1024, 'b');
    write_bytes(target, first);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    for (int kill = 0; kill < 60; ++kill) {
        const bool named = kill % 2 == 1;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            OnlyNamedFiles only_named;
            FileSystemCalls& calls = named ? only_named : system_calls();
            // The child never leaves this loop, so it cannot run on into the test's own checks. It
            // begins with `second`, as the target already holds `first`.
            for (int n = 0;; ++n) write_file(target.string(), n % 2 ? first : second, NamedBy::game, calls);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        // Reaping comes before reading: the saver can no longer change the target, and its number
        // is free to count as gone.
        waitpid(saver, nullptr, 0);
        const std::string found = read_bytes(target);
        // Contents differ in letter and length, so a cut or mixed file equals neither.
        ASSERT_TRUE(found == first || found == second) << "kill " << kill << ": " << found.size() << " bytes";
    }
    OnlyNamedFiles calls;
    ASSERT_EQ(write_file(target.string(), "new", NamedBy::game, calls), std::nullopt);
    EXPECT_EQ(read_bytes(target), "new");
    EXPECT_TRUE(temporaries_in(dir).empty());
}

TEST_F(CutShort, ATemporaryThatCouldNotBeRemovedGoesWithTheNextSave) {
    struct RenameAndUnlinkFail : FileSystemCalls {
        int rename(const char*, const char*) override {
            errno = EIO;
            return -1;
        }
        int unlink(const char*) override {
            errno = EIO;
            return -1;
        }
    } failing;
    write_bytes(dir / "igra.dlr", "old");
    ASSERT_TRUE(write_file((dir / "igra.dlr").string(), "new", NamedBy::game, failing));
    // With both calls failing, the temporary neither becomes the target nor disappears. It bears
    // this living process's own number, yet the next save must clear it.
    EXPECT_EQ(temporaries_in(dir).size(), 1u);
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new"), std::nullopt);
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), "new");
    EXPECT_TRUE(temporaries_in(dir).empty());
}
