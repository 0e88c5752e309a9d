// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file under a fuzzer, from the file on disk through the game's reader to Qt's: no input may
// crash or hang it, and a change made over any file is kept and reads back, with every setting of the
// game's own the file held before, as it was, unless the file was set aside as damaged. (Qt rewrites keys of other shapes, "/a" as "a" and the like.)
#include <unistd.h>

#include <QRegularExpression>
#include <QSettings>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ui/settings_file.h"

namespace {

// One folder for the whole run, its settings file written afresh with every input; the folder goes when
// the run ends, its name kept where no destructor reaches it before then.
const std::string& settings_path() {
    static const std::string* const folder = [] {
        auto* made = new std::string(
            (std::filesystem::temp_directory_path() / "deltsar-fuzz-settings-XXXXXX").string());
        if (!mkdtemp(made->data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return made;
    }();
    static const std::string path = *folder + "/org.example.deltsar.conf";
    return path;
}

// The game's own settings the file holds, with their values.
std::map<QString, QString> game_settings(const std::string& path) {
    static const QRegularExpression own("^(language|saves/folder|places/[A-Za-z0-9_]+)$");
    std::map<QString, QString> found;
    ui::read_settings(path, [&](QSettings& settings) {
        for (const QString& key : settings.allKeys()) {
            const QString value = settings.value(key).toString();
            if (own.match(key).hasMatch()) found[key] = value;
        }
    });
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = settings_path();
    std::filesystem::remove(path + ".damaged");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    auto settings = game_settings(path);
    if (!ui::change_settings(path, [](QSettings& changed) { changed.setValue("places/Kapitor", "kept"); }))
        std::abort();
    // A file that holds no settings by Qt's reading is set aside, and the game starts afresh.
    if (std::filesystem::exists(path + ".damaged")) settings.clear();
    settings["places/Kapitor"] = "kept";
    if (game_settings(path) != settings) std::abort();
    return 0;
}
