/*
 * Keeps one rectangle for each screen under a common group of an INI file. Each call opens the
 * file anew and holds nothing between calls, so a change is saved when the local QSettings goes
 * out of scope.
 */
#include "ui/qt/saved_places.h"

#include <QFile>
#include <QSettings>

#include "ui/settings_file.h"

namespace ui::qt {

namespace {

constexpr const char* kGroup = "places";

}  // namespace

QString SavedPlaces::settings_file() {
    return QFile::decodeName(QByteArray::fromStdString(settings_file_path()));
}

SavedPlaces::SavedPlaces(QString file) : file_(std::move(file)) {}

std::map<std::string, QRect> SavedPlaces::read() const {
    std::map<std::string, QRect> places;
    QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        // A damaged file is no reason to refuse to start: it is kept for the player to look at.
        QFile::remove(file_ + ".damaged");
        QFile::rename(file_, file_ + ".damaged");
        return places;
    }
    settings.beginGroup(kGroup);
    for (const QString& screen : settings.childKeys()) {
        const QRect place = settings.value(screen).toRect();
        // A value that does not read as a rectangle comes out invalid and is skipped, as if that
        // screen had no place kept.
        if (place.isValid()) places[screen.toStdString()] = place;
    }
    return places;
}

void SavedPlaces::write(const std::string& screen, const QRect& place) const {
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(QString(kGroup) + "/" + QString::fromStdString(screen), place);
}

void SavedPlaces::forget(const std::string& screen) const {
    QSettings settings(file_, QSettings::IniFormat);
    settings.remove(QString(kGroup) + "/" + QString::fromStdString(screen));
}

}  // namespace ui::qt
