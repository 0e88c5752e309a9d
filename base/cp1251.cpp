// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1251.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <array>
#include <map>

namespace {

// The one byte that Windows-1251 leaves undefined.
constexpr unsigned char kUndefined = 0x98;

// The characters of the bytes 0x80 to 0xBF; the bytes below are ASCII's and those above the 64 letters
// from "А" to "я". The code page is fixed for good: a table of its own spares the start the converter
// library the system would load for it. The undefined byte reads as the control character of its number,
// as it always has.
constexpr std::array<char16_t, 0x40> kMiddle{
    u'Ђ', u'Ѓ', u'‚', u'ѓ', u'„', u'…', u'†',      u'‡', u'€', u'‰', u'Љ', u'‹',      u'Њ',
    u'Ќ', u'Ћ', u'Џ', u'ђ', u'‘', u'’', u'“',      u'”', u'•', u'–', u'—', u'\u0098', u'™',
    u'љ', u'›', u'њ', u'ќ', u'ћ', u'џ', u'\u00A0', u'Ў', u'ў', u'Ј', u'¤', u'Ґ',      u'¦',
    u'§', u'Ё', u'©', u'Є', u'«', u'¬', u'\u00AD', u'®', u'Ї', u'°', u'±', u'І',      u'і',
    u'ґ', u'µ', u'¶', u'·', u'ё', u'№', u'є',      u'»', u'ј', u'Ѕ', u'ѕ', u'ї',
};

constexpr unsigned char kFirstLetter = 0xC0;

char16_t character_of(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= kFirstLetter) return static_cast<char16_t>(u'А' + (byte - kFirstLetter));
    return kMiddle[byte - 0x80];
}

// A line end would break the file's lines, and no other control character, a tab or a delete either, is
// anything a name shows: the file holds none of them, as it holds no other character that nobody sees.
bool control(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// Each character the save file holds, with its byte.
const std::map<char32_t, char>& code_page() {
    static const std::map<char32_t, char> bytes = [] {
        std::map<char32_t, char> table;
        for (int b = 0; b < 0x100; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            if (control(byte) || byte == kUndefined) continue;
            table[character_of(byte)] = static_cast<char>(byte);
        }
        return table;
    }();
    return bytes;
}

}  // namespace

bool in_cp1251(char32_t c) {
    return code_page().contains(c);
}

std::string to_cp1251(std::string_view utf8) {
    // A byte-order mark in front is a character of the text like any other, not one to drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        const auto found = code_page().find(c);
        bytes += found == code_page().end() ? '?' : found->second;
    }
    return bytes;
}

std::string from_cp1251(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(character_of(static_cast<unsigned char>(bytes[i])));
    return text.toStdString();
}
