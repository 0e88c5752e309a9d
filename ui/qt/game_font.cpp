#include "ui/qt/game_font.h"

#include <QApplication>
#include <QFont>

namespace ui::qt {

void use_game_font() {
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

}  // namespace ui::qt
