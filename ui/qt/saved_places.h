// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <map>
#include <string>

namespace ui::qt {

// The windows' places kept in the player's settings from one run to the next: each window's own rectangle,
// without the frame, by its screen's name.
class SavedPlaces {
  public:
    // The settings file of the game, $XDG_CONFIG_HOME/org.example.deltsar.conf.
    static QString settings_file();
    explicit SavedPlaces(QString file = settings_file());

    // The places kept; a file that holds no settings is set aside beside itself and none are kept.
    std::map<std::string, QRect> read() const;
    void write(const std::string& screen, const QRect& place) const;
    void forget(const std::string& screen) const;

  private:
    std::string path() const;
    QString file_;
};

}  // namespace ui::qt
