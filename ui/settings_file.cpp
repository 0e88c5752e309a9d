// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "ui/files/file_reader.h"
#include "ui/files/file_remover.h"
#include "ui/files/file_writer.h"
#include "ui/user_places.h"

namespace ui {

namespace {

// The windows' places, the language and the folder of the saves fill a few kilobytes at most.
constexpr std::size_t kLargestSettings = 256 * 1024;

// How long a change waits for another game's change of the same file.
constexpr auto kLockWait = std::chrono::milliseconds(500);

// Only the game's own earlier set-aside gives way to the new one: anything else of that name stays, and
// so does the file.
void set_aside(const std::string& path) {
    const std::string aside = path + ".damaged";
    if (remove_own_file(aside)) return;
    rename_without_replacing(system_calls(), path.c_str(), aside.c_str());
}

// The bytes of the settings file; nothing for a file that is missing, no regular file or cannot be read.
QByteArray settings_bytes(const std::string& path) {
    std::string bytes;
    if (path.empty() || read_file_start(path, kLargestSettings, bytes)) return {};
    if (bytes.size() > kLargestSettings) {
        set_aside(path);
        return {};
    }
    return QByteArray::fromStdString(bytes);
}

// Whether every key of either reads the same in both, as the game would ask for it.
bool same_settings(const QSettings& one, const QSettings& other) {
    const auto each_reads_the_same = [&](const QSettings& keys) {
        const QStringList all = keys.allKeys();
        return std::ranges::all_of(all,
                                   [&](const QString& key) { return one.value(key) == other.value(key); });
    };
    return each_reads_the_same(one) && each_reads_the_same(other);
}

// Qt's settings over a private copy of some settings' bytes, in a fresh folder of its own: Qt keeps what
// it read of a file by the file's name, so a fresh name is read afresh.
class PrivateCopy {
  public:
    explicit PrivateCopy(const QByteArray& bytes) {
        if (!folder_.isValid()) return;
        QFile copy(file());
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) < 0) return;
        copy.close();
        settings_.emplace(file(), QSettings::IniFormat);
        // Qt reads the file, and finds what is wrong with it, at the first look into it.
        settings_->allKeys();
    }
    // Nothing when the copy could not be made or holds no settings Qt reads.
    QSettings* settings() {
        return settings_ && settings_->status() == QSettings::NoError ? &*settings_ : nullptr;
    }
    // What the settings hold now, as their file would; nothing when Qt could not write them so that they
    // read again the same (it writes some keys that a damaged file holds in a form it then refuses, or
    // under another name, where they would stand for a setting the player never made).
    std::optional<std::string> bytes() {
        settings_->sync();
        QFile copy(file());
        if (settings_->status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray written = copy.readAll();
        PrivateCopy again(written);
        if (!again.settings() || !same_settings(*settings_, *again.settings())) return std::nullopt;
        return written.toStdString();
    }

  private:
    QString file() const { return folder_.filePath("settings.conf"); }
    QTemporaryDir folder_;
    std::optional<QSettings> settings_;
};

// The settings of the file at `path`. A file that holds no settings is kept for the player to look at,
// and the game starts afresh.
std::unique_ptr<PrivateCopy> settings_of(const std::string& path) {
    auto copy = std::make_unique<PrivateCopy>(settings_bytes(path));
    if (copy->settings()) return copy;
    set_aside(path);
    return std::make_unique<PrivateCopy>(QByteArray());
}

// Holds the lock beside the settings file for as long as it lives, when it could be had within a moment.
// The lock is a regular file of the game's own: a link, a pipe or a folder of that name is never opened
// or waited on, and then no lock is had.
class SettingsLock {
  public:
    explicit SettingsLock(const std::string& path) {
        const std::string name = path + ".lock";
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (!locked()) release();
    }
    ~SettingsLock() { release(); }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    bool locked() const {
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
        const auto until = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

}  // namespace

std::string settings_file_path() {
    const std::string folder = user_config_place();
    return folder.empty() ? std::string() : folder + "/org.example.deltsar.conf";
}

void read_settings(const std::string& path, const std::function<void(QSettings&)>& look) {
    const auto copy = settings_of(path);
    if (QSettings* settings = copy->settings()) look(*settings);
}

bool change_settings(const std::string& path, const std::function<void(QSettings&)>& change) {
    if (path.empty()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const SettingsLock lock(path);
    if (!lock.held()) return false;
    // Settings that Qt cannot write back whole go aside as a damaged file would, and the change is kept
    // in a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto copy = settings_of(path);
        QSettings* settings = copy->settings();
        if (!settings) return false;
        change(*settings);
        if (const auto bytes = copy->bytes()) return !write_file(path, *bytes, NamedBy::game);
        set_aside(path);
    }
    return false;
}

std::optional<std::string> read_setting(const std::string& key) {
    std::optional<std::string> found;
    read_settings(settings_file_path(), [&](QSettings& settings) {
        const QVariant value = settings.value(QString::fromStdString(key));
        if (value.isValid()) found = value.toString().toStdString();
    });
    return found;
}

void write_setting(const std::string& key, const std::string& value) {
    change_settings(settings_file_path(), [&](QSettings& settings) {
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    });
}

}  // namespace ui
