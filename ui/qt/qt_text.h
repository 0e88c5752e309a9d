#pragma once

#include <QString>
#include <string>

namespace ui::qt {

inline QString qstr(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace ui::qt
