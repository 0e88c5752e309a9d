/*
 * Builds the folder paths as text only; nothing is created here, so a caller creates the folder
 * before writing.
 */
#include "screens/persist/player_folders.h"

#include <QFile>
#include <QStandardPaths>

std::string player_save_folder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QFile::encodeName(data + "/deltsar").toStdString();
}

std::string autosave_folder() {
    return player_save_folder() + "/autosave";
}
