// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <string>

namespace ui::qt {

inline QString qstr(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A file or folder name rides in a widget's item as the file system's own bytes; only its label is decoded.
inline QByteArray name_bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string name_of(const QVariant& data) {
    const QByteArray bytes = data.toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace ui::qt
