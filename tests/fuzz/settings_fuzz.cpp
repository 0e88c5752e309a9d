// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file under a fuzzer, from the file on disk through the game's reader to Qt's: no input may
// crash or hang it, and a change made over any file is kept and reads back, with every setting the file
// held before.
#include <unistd.h>

#include <QSettings>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

QStringList keys_of(const std::string& path) {
    QStringList keys;
    ui::read_settings(path, [&](QSettings& settings) {
        keys = settings.allKeys();
        for (const QString& key : keys) settings.value(key).toString();
    });
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = settings_path();
    std::filesystem::remove(path + ".damaged");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const QStringList before = keys_of(path);
    if (!ui::change_settings(path, [](QSettings& settings) { settings.setValue("places/Kapitor", "kept"); }))
        std::abort();
    QString kept;
    QStringList after;
    ui::read_settings(path, [&](QSettings& settings) {
        kept = settings.value("places/Kapitor").toString();
        after = settings.allKeys();
    });
    if (kept != "kept") std::abort();
    for (const QString& key : before) {
        if (!after.contains(key)) std::abort();
    }
    return 0;
}
