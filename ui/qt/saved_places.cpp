// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/saved_places.h"

#include <QFile>
#include <QSettings>

#include "ui/settings_file.h"

namespace ui::qt {

namespace {

// Stores one rectangle per screen name under a single settings group, with the file's name turned
// into a byte path for the shared settings helpers. No place is cached here, so each read, write
// or forget works on the file itself.
constexpr const char* kGroup = "places";

}  // namespace

QString SavedPlaces::settings_file() {
    return QFile::decodeName(QByteArray::fromStdString(settings_file_path()));
}

SavedPlaces::SavedPlaces(QString file) : file_(std::move(file)) {}

std::map<std::string, QRect> SavedPlaces::read() const {
    std::map<std::string, QRect> places;
    read_settings(path(), [&](QSettings& settings) {
        settings.beginGroup(kGroup);
        for (const QString& screen : settings.childKeys()) {
            const QRect place = settings.value(screen).toRect();
            // A value that cannot be turned into a rectangle comes back as a null QRect and is
            // left out.
            if (place.isValid()) places[screen.toStdString()] = place;
        }
    });
    return places;
}

void SavedPlaces::write(const std::string& screen, const QRect& place) const {
    change_settings(path(), [&](QSettings& settings) {
        // The key spells out the group, so "map" is stored as "places/map".
        settings.setValue(QString(kGroup) + "/" + QString::fromStdString(screen), place);
    });
}

void SavedPlaces::forget(const std::string& screen) const {
    change_settings(path(), [&](QSettings& settings) {
        settings.remove(QString(kGroup) + "/" + QString::fromStdString(screen));
    });
}

std::string SavedPlaces::path() const {
    return QFile::encodeName(file_).toStdString();
}

}  // namespace ui::qt
