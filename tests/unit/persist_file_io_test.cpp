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

#include "persist/file_system_calls.h"
#include "persist/save_file_io.h"
#include "tests/unit/test_support.h"
#include "tests/unit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("deltsar-io-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::error_code ignored;
            fs::permissions(entry.path(), fs::perms::owner_all, ignored);
        }
        fs::remove_all(dir);
    }
    fs::path dir;
};

// A read that hangs is a failure of its own, told after a few seconds instead of freezing the test run.
std::optional<std::string> read_within_seconds(const fs::path& path, std::string& bytes) {
    auto done = std::make_shared<std::promise<std::optional<std::string>>>();
    auto result = done->get_future();
    std::thread([done, path, &bytes] {
        done->set_value(read_file_start(path.string(), 4096, bytes));
    }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " never returned";
        std::abort();
    }
    return result.get();
}

void make_socket(const fs::path& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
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
        if (!c.why) EXPECT_EQ(bytes, "ok") << c.path;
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

// The system's own calls, each written down as it is made, with what it was made on.
class RecordingCalls : public FileSystemCalls {
  public:
    std::vector<std::string> calls;
    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileSystemCalls::open(path, flags, mode);
        const std::string what = flags & O_DIRECTORY ? "folder" : "file";
        calls.push_back("open " + what);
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
    int rename(const char* from, const char* to) override {
        calls.push_back("rename");
        return FileSystemCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        calls.push_back("unlink");
        return FileSystemCalls::unlink(path);
    }

  private:
    std::map<int, std::string> opened;
};

// Fails the first call of one kind with one error, as a full disk or a failing drive would.
class FailingCalls : public FileSystemCalls {
  public:
    FailingCalls(std::string call, int error) : call_(std::move(call)), error_(error) {}
    int open(const char* path, int flags, mode_t mode) override {
        return fails("open") ? -1 : FileSystemCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return fails("write") ? -1 : FileSystemCalls::write(fd, data, size);
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : FileSystemCalls::fsync(fd); }
    int close(int fd) override {
        const int closed = FileSystemCalls::close(fd);
        return fails("close") ? -1 : closed;
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : FileSystemCalls::rename(from, to);
    }

  private:
    bool fails(const std::string& call) {
        if (call != call_ || done_) return false;
        done_ = true;
        errno = error_;
        return true;
    }
    std::string call_;
    int error_;
    bool done_ = false;
};

}  // namespace

TEST_F(FileIo, TheDataReachesTheDiskBeforeTheRenameAndTheRenameBeforeTheSaveEnds) {
    write_bytes(dir / "igra.dlr", "old");
    RecordingCalls calls;
    ASSERT_EQ(write_whole_file((dir / "igra.dlr").string(), "new", calls), std::nullopt);
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"open file", "write file", "fsync file", "close file", "rename",
                                        "open folder", "fsync folder", "close folder"}));
    EXPECT_EQ(read_bytes(dir / "igra.dlr"), "new");
}

TEST_F(FileIo, AFailedSaveNamesItsCauseAndKeepsThePreviousFile) {
    const struct {
        const char* call;
        int error;
        const char* why;
    } cases[] = {
        {"open", EACCES, "нет прав на запись"}, {"open", EROFS, "диск только для чтения"},
        {"open", EDQUOT, "нет места на диске"}, {"write", ENOSPC, "нет места на диске"},
        {"write", EIO, "сбой диска"},           {"fsync", ENOSPC, "нет места на диске"},
        {"fsync", EIO, "сбой диска"},           {"close", EDQUOT, "нет места на диске"},
        {"rename", EBUSY, "файл занят"},        {"rename", EIO, "сбой диска"},
    };
    for (const auto& c : cases) {
        write_bytes(dir / "igra.dlr", "old");
        FailingCalls calls(c.call, c.error);
        EXPECT_EQ(write_whole_file((dir / "igra.dlr").string(), "new", calls), c.why)
            << c.call << " " << c.error;
        EXPECT_EQ(read_bytes(dir / "igra.dlr"), "old") << c.call;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.call;
    }
}

TEST_F(FileIo, ASaveThatTheFileSystemRefusesNamesItsCause) {
    fs::create_directory(dir / "papka.dlr");
    write_bytes(dir / "fail", "");
    const struct {
        fs::path path;
        const char* why;
    } cases[] = {
        {dir / "papka.dlr", "это папка"},
        {dir / "netu" / "igra.dlr", "нет такой папки"},
        {dir / "fail" / "igra.dlr", "часть пути — не папка"},
        {dir / (std::string(300, 'x') + ".dlr"), "слишком длинное имя"},
    };
    for (const auto& c : cases) EXPECT_EQ(write_whole_file(c.path.string(), "new"), c.why) << c.path;
}

TEST_F(FileIo, AFolderOrAFileThePlayerMayNotWriteSaysSo) {
    fs::create_directory(dir / "zakryta");
    fs::create_directory(dir / "otkryta");
    write_bytes(dir / "otkryta" / "igra.dlr", "old");
    fs::permissions(dir, fs::perms::all);
    constexpr auto read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir / "zakryta", read_and_enter);
    fs::permissions(dir / "otkryta", fs::perms::all);
    fs::permissions(dir / "otkryta" / "igra.dlr",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    as_unprivileged([&] {
        EXPECT_EQ(write_whole_file((dir / "zakryta" / "igra.dlr").string(), "new"), "нет прав на запись");
        EXPECT_EQ(write_whole_file((dir / "otkryta" / "igra.dlr").string(), "new"), "нет прав на запись");
    });
    EXPECT_EQ(read_bytes(dir / "otkryta" / "igra.dlr"), "old");
    EXPECT_FALSE(fs::exists(dir / "zakryta" / "igra.dlr"));
}

TEST_F(FileIo, ASaveThroughALinkReplacesTheFileItNames) {
    fs::create_directory(dir / "nastoiashchaia");
    write_bytes(dir / "nastoiashchaia" / "igra.dlr", "old");
    fs::create_symlink("nastoiashchaia/igra.dlr", dir / "igra.dlr");
    ASSERT_EQ(write_whole_file((dir / "igra.dlr").string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "igra.dlr"));
    EXPECT_EQ(read_bytes(dir / "nastoiashchaia" / "igra.dlr"), "new");
}

TEST_F(FileIo, ASaveKeepsWhoMayReadTheFileItReplaces) {
    write_bytes(dir / "igra.dlr", "old");
    fs::permissions(dir / "igra.dlr", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(write_whole_file((dir / "igra.dlr").string(), "new"), std::nullopt);
    EXPECT_EQ(fs::status(dir / "igra.dlr").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
