// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player_name.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <vector>

#include "base/cp1251.h"
#include "base/say.h"

namespace {

// Decides by Unicode category whether a character can stand alone between quotes; a combining mark
// would attach itself to the opening quote.
bool visible(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Separator_Space:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return false;
        default:
            return true;
    }
}

// Pads to at least four hex digits: 0x301 gives U+0301, while 0x1F600 keeps its five.
std::string code(char32_t c) {
    return "U+" + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0').toStdString();
}

// The code after a visible character names one that the font lacks, and keeps the list in reading order
// around a right-to-left letter.
std::string shown(char32_t c) {
    if (!visible(c)) return code(c);
    return words::say("player_name", "«%1» %2").arg(QString::fromUcs4(&c, 1).toStdString()).arg(code(c));
}

// Every character typed, a byte-order mark in front too: it is no letter the save holds, and the player
// hears so as of one anywhere else in the name.
QString name_of(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace

std::string composed_name(std::string_view utf8) {
    return name_of(utf8).normalized(QString::NormalizationForm_C).toStdString();
}

std::string unsaved_characters(std::string_view utf8) {
    const QString name = name_of(utf8);
    std::vector<char32_t> unsaved;
    for (const char32_t c : name.toUcs4()) {
        if (!in_cp1251(c) && std::find(unsaved.begin(), unsaved.end(), c) == unsaved.end())
            unsaved.push_back(c);
    }
    std::string list;
    for (const char32_t c : unsaved) list += (list.empty() ? "" : ", ") + shown(c);
    return list;
}
