// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/game_font.h"

#include <QApplication>
#include <QFont>

namespace ui::qt {

// Works on a copy of the application's font, so that only the family list and style hint change.
void use_game_font() {
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

}  // namespace ui::qt
