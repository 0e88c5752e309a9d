// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"
#include "ui/files/file_errors.h"
#include "ui/files/file_reader.h"
#include "ui/files/file_system_calls.h"
#include "ui/files/file_writer.h"

namespace fs = std::filesystem;

namespace {

// Checks reading and saving, read_file_start and write_file, on real files in a fresh folder that
// the fixture makes for each test and clears afterwards. Both functions take their system calls
// through a FileSystemCalls object, so a test can record the calls, fail a chosen one or slip
// something in between two of them. The failure tests run the same operation again and again,
// moving the failure one call further until a run ends before reaching it. Tests about refused
// access go through as_unprivileged, because root is not held back by permission bits.
class FileIo : public ::testing::Test {
  protected:
    void SetUp() override { dir = fresh_test_folder("io"); }
    void TearDown() override {
        // The folder must be readable before it can be listed, and a subfolder writable before its
        // contents can be removed, so rights a test took away are given back first.
        fs::permissions(dir, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(dir)) {
            // fs::permissions follows links, so a dangling or circular one gives an error here; it
            // must not stop the clearing up.
            std::error_code ignored;
            fs::permissions(entry.path(), fs::perms::owner_all, ignored);
        }
        fs::remove_all(dir);
    }
    fs::path dir;
};

// A read that hangs is a failure of its own, told after a few seconds instead of freezing the test run.
std::optional<std::string> read_within_seconds(const fs::path& path, std::string& bytes) {
    // Shared with the thread, which is detached and may still be using the promise after this
    // function has its result.
    auto done = std::make_shared<std::promise<std::optional<std::string>>>();
    auto result = done->get_future();
    // Detached, because joining a thread whose read hangs would hang the test as well. The path is
    // copied, while bytes stays a reference to the caller's string.
    std::thread([done, path, &bytes] {
        done->set_value(read_file_start(path.string(), 4096, bytes));
    }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " never returned";
        // Returning would leave the hung thread with a reference to a string the caller is about
        // to destroy, so the whole run ends here.
        std::abort();
    }
    return result.get();
}

// bind creates the socket's entry in the folder, and closing the descriptor leaves that entry
// there for the test to find.
void make_socket(const fs::path& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy writes no terminating zero; the last byte, kept out of the copy, is still zero from the
    // initialisation.
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
    close(fd);
}

}  // namespace

TEST_F(FileIo, OnlyARegularFileIsReadAndNothingElseIsWaitedOn) {
    write_bytes(dir / "igra.dlr", "ok");
    ASSERT_EQ(mkfifo((dir / "kanal.dlr").c_str(), 0644), 0);
    make_socket(dir / "s.dlr");
    fs::create_directory(dir / "papka.dlr");
    fs::create_symlink("igra.dlr", dir / "ssylka.dlr");
    fs::create_symlink("kanal.dlr", dir / "ssylka-na-kanal.dlr");
    // The link names itself, so following it never arrives anywhere.
    fs::create_symlink("petlia.dlr", dir / "petlia.dlr");
    fs::create_symlink("netu.dlr", dir / "obryv.dlr");
    const struct {
        fs::path path;
        std::optional<std::string> why;
    } cases[] = {
        {dir / "igra.dlr", std::nullopt},
        {dir / "ssylka.dlr", std::nullopt},
        {dir / "kanal.dlr", "это канал, а не файл"},
        {dir / "ssylka-na-kanal.dlr", "это канал, а не файл"},
        {dir / "s.dlr", "это сокет, а не файл"},
        {"/dev/null", "это устройство, а не файл"},
        {"/dev/zero", "это устройство, а не файл"},
        {dir / "papka.dlr", "это каталог, а не файл"},
        {dir / "petlia.dlr", "ссылки в пути ведут по кругу"},
        {dir / "obryv.dlr", "файл не найден"},
        {dir / "netu.dlr", "файл не найден"},
        {dir / "igra.dlr" / "x.dlr", "часть пути — не папка"},
        {dir / (std::string(300, 'x') + ".dlr"), "слишком длинное имя"},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(read_within_seconds(c.path, bytes), c.why) << c.path;
        if (!c.why) {
            EXPECT_EQ(bytes, "ok") << c.path;
        }
    }
}

TEST_F(FileIo, AFileThePlayerMayNotReadSaysSo) {
    write_bytes(dir / "zakryt.dlr", "ok");
    fs::permissions(dir / "zakryt.dlr", fs::perms::none);
    as_unprivileged([&] {
        std::string bytes;
        EXPECT_EQ(read_file_start((dir / "zakryt.dlr").string(), 4096, bytes), "нет прав на чтение");
    });
}

namespace {

// Drops the replaced flag, so that a result can be compared with a bare cause; nullopt stands for
// success.
std::optional<std::string> cause_of(const std::optional<WriteFailure>& failure) {
    return failure ? std::optional(failure->cause) : std::nullopt;
}

// Counts every entry, hidden ones too, which shows whether a save left a temporary file behind.
std::size_t entries_in(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The system's own calls, each written down as it is made, with what it was made on.
class RecordingCalls : public FileSystemCalls {
  public:
    std::vector<std::string> calls;
    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileSystemCalls::open(path, flags, mode);
        // On Linux O_TMPFILE includes the bit of O_DIRECTORY, so testing O_DIRECTORY alone would
        // take the unnamed file of a save for a folder.
        const bool folder = (flags & O_DIRECTORY) && (flags & O_TMPFILE) != O_TMPFILE;
        const std::string what = folder ? "folder" : "file";
        calls.push_back("open " + what);
        // The system reuses descriptor numbers, so each successful open overwrites what the number
        // stood for before.
        if (fd >= 0) opened[fd] = what;
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        calls.push_back("write " + opened[fd]);
        return FileSystemCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        calls.push_back("fsync " + opened[fd]);
        return FileSystemCalls::fsync(fd);
    }
    int close(int fd) override {
        calls.push_back("close " + opened[fd]);
        return FileSystemCalls::close(fd);
    }
    int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) override {
        calls.push_back("link");
        return FileSystemCalls::linkat(from_folder, from, to_folder, to, flags);
    }
    int rename(const char* from, const char* to) override {
        calls.push_back("rename");
        return FileSystemCalls::rename(from, to);
    }
    int rename_noreplace(const char* from, const char* to) override {
        // Written down under the same name as a plain rename, so the list does not tell which of
        // the two was used.
        calls.push_back("rename");
        return FileSystemCalls::rename_noreplace(from, to);
    }
    int unlink(const char* path) override {
        calls.push_back("unlink");
        return FileSystemCalls::unlink(path);
    }

  private:
    std::map<int, std::string> opened;
};

// Fails one call, the one with the given number counted from 0, with one error, as a full disk, a
// failing drive or a signal would; every other call is the system's own. Writes down which call failed.
class FailingCalls : public FileSystemCalls {
  public:
    FailingCalls(int failing, int error) : failing_(failing), error_(error) {}
    // Counts the calls made through this object, the failed one included. When it ends no higher
    // than the chosen number, that call was never reached and nothing was failed.
    int made = 0;
    std::string failed;

    int open(const char* path, int flags, mode_t mode) override {
        const bool folder = (flags & O_DIRECTORY) && (flags & O_TMPFILE) != O_TMPFILE;
        // The failed call is not passed on, so no file is opened or created by it.
        if (fails(folder ? "open folder" : "open file")) return -1;
        const int fd = FileSystemCalls::open(path, flags, mode);
        if (fd >= 0) folders_[fd] = folder;
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return fails("write") ? -1 : FileSystemCalls::write(fd, data, size);
    }
    ssize_t read(int fd, void* data, size_t size) override {
        return fails("read") ? -1 : FileSystemCalls::read(fd, data, size);
    }
    int fsync(int fd) override { return fails(of(fd, "fsync")) ? -1 : FileSystemCalls::fsync(fd); }
    int close(int fd) override {
        // The descriptor is really closed even when a failure is reported, as Linux does it.
        // Otherwise each such run would leave one open.
        const std::string what = of(fd, "close");
        const int closed = FileSystemCalls::close(fd);
        return fails(what) ? -1 : closed;
    }
    int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) override {
        return fails("link") ? -1 : FileSystemCalls::linkat(from_folder, from, to_folder, to, flags);
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : FileSystemCalls::rename(from, to);
    }
    int rename_noreplace(const char* from, const char* to) override {
        return fails("rename") ? -1 : FileSystemCalls::rename_noreplace(from, to);
    }
    int unlink(const char* path) override { return fails("unlink") ? -1 : FileSystemCalls::unlink(path); }
    int stat(const char* path, struct stat* info) override {
        return fails("stat") ? -1 : FileSystemCalls::stat(path, info);
    }
    int lstat(const char* path, struct stat* info) override {
        return fails("lstat") ? -1 : FileSystemCalls::lstat(path, info);
    }
    int fstat(int fd, struct stat* info) override {
        return fails("fstat") ? -1 : FileSystemCalls::fstat(fd, info);
    }
    int access(const char* path, int mode) override {
        return fails("access") ? -1 : FileSystemCalls::access(path, mode);
    }
    char* realpath(const char* path, char* resolved) override {
        return fails("realpath") ? nullptr : FileSystemCalls::realpath(path, resolved);
    }

  private:
    // A descriptor not seen by open counts as a file, since the map gives false for a new key.
    std::string of(int fd, const std::string& call) { return call + (folders_[fd] ? " folder" : " file"); }
    bool fails(const std::string& call) {
        // With failing_ at 2 the calls numbered 0 and 1 pass and the third fails. The count has
        // then moved on, so a retry of the same call succeeds, which is what lets an interrupted
        // call be waited out.
        if (made++ != failing_) return false;
        failed = call;
        // Set after the string is copied, because an allocation may change errno.
        errno = error_;
        return true;
    }
    int failing_;
    int error_;
    std::map<int, bool> folders_;
};

// EINTR is the one expected to be retried. The others must each have a cause of their own in
// ui::file_error_cause, not the general wording for a system error.
constexpr int kErrors[] = {EINTR, EIO, ENOSPC, EMFILE, ENOMEM, EXDEV, EACCES, EROFS, EDQUOT, EBUSY};

}  // namespace

// Syncing the file before the rename keeps the name from pointing at data not yet on the disk;
// syncing the folder afterwards makes the rename itself last. The recorder does not override the
// calls that only look at a path, so these are missing from the list.
TEST_F(FileIo, TheDataReachesTheDiskBeforeTheRenameAndTheRenameBeforeTheSaveEnds) {
    write_bytes(dir / "igra.dlr", "old");
    RecordingCalls calls;
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new", NamedBy::game, calls), std::nullopt);
    // The file has no name until it is whole on the disk, so that a save cut short leaves nothing behind.
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"open file", "write file", "fsync file", "link", "close file",
                                        "rename", "open folder", "fsync folder", "close folder"}));
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), "new");
    EXPECT_EQ(entries_in(dir), 1u);
}

// Every call of a save fails in turn with every error, whoever named the file: a signal is waited out, a
// refusal before the rename keeps the old file and names its cause, one after it keeps the new file and
// says that the disk did not confirm it. Only the looks for a link in the player's name, the search for
// the link's file and the closing of the folder may fail unseen.
TEST_F(FileIo, EveryCallOfASaveMayFailAndTheFileIsTheOneTheResultTells) {
    for (const NamedBy named_by : {NamedBy::game, NamedBy::player})
        for (const int error : kErrors) {
            // Has no upper bound: the number of calls depends on the error and on who named the
            // file, so the loop ends at the first run that finishes without reaching the chosen
            // call.
            for (int failing = 0;; ++failing) {
                // Written anew each time, because the run before may have left "new" in the file.
                write_bytes(dir / "igra.dlr", "old");
                FailingCalls calls(failing, error);
                const auto failure = write_file((dir / "igra.dlr").string(), "new", named_by, calls);
                if (failing >= calls.made) break;
                const std::string what = calls.failed + " " + std::to_string(error);
                // An unseen failure must still end in a complete save. Opening the folder with
                // EACCES belongs here because a folder can allow writing and entering without
                // allowing reading, and then it cannot be opened to be synced. lstat is excused
                // only for the player's name; for the game's own it must be reported.
                const bool unseen = error == EINTR || calls.failed == "realpath" ||
                                    (calls.failed == "lstat" && named_by == NamedBy::player) ||
                                    calls.failed == "close folder" ||
                                    (calls.failed == "open folder" && error == EACCES);
                // The folder is opened only after the rename, to sync it, so a failure in either
                // call comes when the new file already has its name.
                const bool after_rename = calls.failed == "open folder" || calls.failed == "fsync folder";
                if (unseen) {
                    EXPECT_EQ(cause_of(failure), std::nullopt) << what;
                } else {
                    ASSERT_TRUE(failure) << what;
                    EXPECT_EQ(failure->cause, ui::file_error_cause(error, ui::FileAction::write_file))
                        << what;
                    EXPECT_EQ(failure->cause.find("системная ошибка"), std::string::npos) << what;
                    EXPECT_EQ(failure->replaced, after_rename) << what;
                }
                EXPECT_EQ(read_bytes(dir / "igra.dlr"), unseen || after_rename ? "new" : "old") << what;
                // Only one call fails in a run, so the clearing up after it meets the working
                // system and the temporary file must be gone.
                EXPECT_EQ(entries_in(dir), 1u) << what;
            }
        }
}

// Every call of a load fails in turn: a signal is waited out, anything else is named, and a failed close
// after the whole file has been read loses nothing.
TEST_F(FileIo, EveryCallOfALoadMayFailAndNamesItsCause) {
    write_bytes(dir / "igra.dlr", "ok");
    for (const int error : kErrors) {
        // Ends as the loop for saves does, once a run makes no more calls than the chosen number.
        for (int failing = 0;; ++failing) {
            FailingCalls calls(failing, error);
            std::string bytes;
            const auto problem = read_file_start((dir / "igra.dlr").string(), 4096, bytes, calls);
            if (failing >= calls.made) break;
            const std::string what = calls.failed + " " + std::to_string(error);
            if (error == EINTR || calls.failed == "close file") {
                EXPECT_EQ(problem, std::nullopt) << what;
                EXPECT_EQ(bytes, "ok") << what;
            } else {
                EXPECT_EQ(problem, ui::file_error_cause(error, ui::FileAction::read_file)) << what;
            }
        }
    }
}

TEST_F(FileIo, AClosedFileIsClosedEvenWhenASignalInterruptedItsClose) {
    // Every close releases the descriptor and still reports a signal. Code that repeated the call
    // until it succeeded would never finish here, and in a running program could close a
    // descriptor that another thread had just been given.
    struct InterruptedClose : FileSystemCalls {
        int close(int fd) override {
            FileSystemCalls::close(fd);
            errno = EINTR;
            return -1;
        }
    } calls;
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new", NamedBy::game, calls), std::nullopt);
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), "new");
}

TEST_F(FileIo, ASaveThatTheFileSystemRefusesNamesItsCause) {
    fs::create_directory(dir / "papka.dlr");
    // An ordinary file, used below as though it were a folder in the path.
    write_bytes(dir / "fail", "");
    ASSERT_EQ(mkfifo((dir / "kanal.dlr").c_str(), 0644), 0);
    make_socket(dir / "s.dlr");
    write_bytes(dir / "tolko-chtenie.dlr", "old");
    // A rename asks for rights on the folder, not on the file it replaces, so the refusal has to
    // come from a look at the file itself.
    fs::permissions(dir / "tolko-chtenie.dlr", fs::perms::owner_read | fs::perms::group_read);
    const struct {
        fs::path path;
        const char* why;
    } cases[] = {
        {dir / "papka.dlr", "это папка"},
        {dir / "kanal.dlr", "это канал, а не файл"},
        {dir / "s.dlr", "это сокет, а не файл"},
        {"/dev/null", "это устройство, а не файл"},
        {dir / "tolko-chtenie.dlr", "нет прав на запись"},
        {dir / "netu" / "igra.dlr", "нет такой папки"},
        {dir / "fail" / "igra.dlr", "часть пути — не папка"},
        {dir / (std::string(300, 'x') + ".dlr"), "слишком длинное имя"},
    };
    for (const auto& c : cases) EXPECT_EQ(cause_of(write_file(c.path.string(), "new")), c.why) << c.path;
    EXPECT_EQ(read_bytes(dir / "tolko-chtenie.dlr"), "old");
    // The five entries made above and nothing more: no refused save left a temporary file.
    EXPECT_EQ(entries_in(dir), 5u);
}

TEST_F(FileIo, AFolderOrAFileThePlayerMayNotWriteSaysSo) {
    fs::create_directory(dir / "zakryta");
    fs::create_directory(dir / "otkryta");
    write_bytes(dir / "otkryta" / "igra.dlr", "old");
    // When root runs the test, the other user it checks as must be able to pass through this
    // folder to reach the two inside.
    fs::permissions(dir, fs::perms::all);
    constexpr auto read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The folder can be listed and entered but not written, so no new file can be made in it.
    fs::permissions(dir / "zakryta", read_and_enter);
    fs::permissions(dir / "otkryta", fs::perms::all);
    fs::permissions(dir / "otkryta" / "igra.dlr", fs::perms::owner_read | fs::perms::owner_write);
    // Root checks as another user, who does not own the file; anyone else owns it and may replace it.
    const bool owner = geteuid() != 0;
    as_unprivileged([&] {
        // Here the folder refuses. In the next check the folder is open to everyone, and the
        // answer depends on who owns the file.
        EXPECT_EQ(cause_of(write_file((dir / "zakryta" / "igra.dlr").string(), "new")), "нет прав на запись");
        EXPECT_EQ(cause_of(write_file((dir / "otkryta" / "igra.dlr").string(), "new")),
                  owner ? std::nullopt : std::optional<std::string>("нет прав на запись"));
    });
    EXPECT_EQ(read_bytes(dir / "otkryta" / "igra.dlr"), owner ? "new" : "old");
    EXPECT_FALSE(fs::exists(dir / "zakryta" / "igra.dlr"));
}

TEST_F(FileIo, ASaveThroughALinkReplacesTheFileItNames) {
    fs::create_directory(dir / "nastoiashchaia");
    write_bytes(dir / "nastoiashchaia" / "igra.dlr", "old");
    fs::create_symlink("nastoiashchaia/igra.dlr", dir / "igra.dlr");
    // The name is resolved before the rename; renaming onto the link itself would put a plain file
    // in its place and leave the real one old.
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new", NamedBy::player), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "igra.dlr"));
    EXPECT_EQ(read_bytes(dir / "nastoiashchaia" / "igra.dlr"), "new");
}

// The rename brings in a new file with a mode of its own, so the old mode has to be carried over.
// Without that, a file kept to its owner could become readable by others.
TEST_F(FileIo, ASaveKeepsWhoMayReadTheFileItReplaces) {
    write_bytes(dir / "igra.dlr", "old");
    fs::permissions(dir / "igra.dlr", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(write_file((dir / "igra.dlr").string(), "new"), std::nullopt);
    EXPECT_EQ(fs::status(dir / "igra.dlr").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// What turns up where nothing was, between the look at the place and the rename, is never replaced: the
// save is refused, and the pipe stays.
TEST_F(FileIo, WhatTurnsUpWhereNothingWasIsNotReplaced) {
    struct PipeTurnsUp : FileSystemCalls {
        // The pipe is made at the last moment, after write_file has looked and found the place
        // empty, so only a rename that refuses to replace can still notice it.
        int rename_noreplace(const char* from, const char* to) override {
            if (::mkfifo(to, 0600) != 0) return -1;
            return FileSystemCalls::rename_noreplace(from, to);
        }
    };
    for (const NamedBy named_by : {NamedBy::game, NamedBy::player}) {
        // The pipe of the round before has to go, or the first look would already find it and the
        // rename would not be put to the test.
        fs::remove(dir / "igra.dlr");
        PipeTurnsUp calls;
        EXPECT_EQ(cause_of(write_file((dir / "igra.dlr").string(), "new", named_by, calls)), "файл уже есть");
        EXPECT_TRUE(fs::is_fifo(dir / "igra.dlr"));
        // Only the pipe is left, so the refused save has removed its temporary file.
        EXPECT_EQ(entries_in(dir), 1u);
    }
}
