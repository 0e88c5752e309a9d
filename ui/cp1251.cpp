#include "ui/cp1251.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <map>

namespace {

constexpr const char* kCodePage = "windows-1251";

// The one byte that Windows-1251 leaves undefined.
constexpr unsigned char kUndefined = 0x98;

// A line end or another control character would break the file's lines; a tab is harmless.
bool breaks_a_line(unsigned char byte) {
    return byte < 0x20 && byte != '\t';
}

// Each character the save file holds, with its byte.
const std::map<char32_t, char>& code_page() {
    static const std::map<char32_t, char> bytes = [] {
        std::map<char32_t, char> table;
        QStringDecoder decoder(kCodePage);
        for (int b = 0; b < 0x100; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            if (breaks_a_line(byte) || byte == kUndefined) continue;
            const char single = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&single, 1));
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
                table[decoded[0].unicode()] = single;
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
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        const auto found = code_page().find(c);
        bytes += found == code_page().end() ? '?' : found->second;
    }
    return bytes;
}

std::string from_cp1251(std::string_view bytes) {
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}
