/*
 * Reads and writes single text settings in the game's INI file, opening it anew for each call; a
 * written value is saved when the local QSettings is destroyed.
 */
#include "ui/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

std::string settings_file_path() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The path is returned in the file system's own encoding, so it must go through decodeName to
    // become a QString again.
    return QFile::encodeName(QDir(folder).filePath("org.example.deltsar.conf")).toStdString();
}

namespace {

QString settings_file() {
    return QFile::decodeName(QByteArray::fromStdString(settings_file_path()));
}

}  // namespace

std::optional<std::string> read_setting(const std::string& key) {
    const QSettings settings(settings_file(), QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    // An unreadable file and an absent key look the same to the caller.
    if (settings.status() != QSettings::NoError || !value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void write_setting(const std::string& key, const std::string& value) {
    QSettings settings(settings_file(), QSettings::IniFormat);
    settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

}  // namespace ui
