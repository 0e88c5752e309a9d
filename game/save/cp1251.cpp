/*
 * Converts text between UTF-8 and Windows-1251 with a QString in between. On writing, control
 * characters are replaced before encoding and the encoder's substitute byte after it, so both end
 * up as a question mark.
 */
#include "game/save/cp1251.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kCodePage = "windows-1251";

// What the converter writes for every character that the code page cannot hold.
constexpr char kSubstitute = '\x1A';

bool breaks_a_line(QChar c) {
    return c.unicode() < 0x20 && c != u'\t';
}

}  // namespace

std::string to_cp1251(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // A line feed left in a name would split it over two lines of the save and shift every value
    // after it.
    for (QChar& c : text) {
        if (breaks_a_line(c)) c = u'?';
    }
    QStringEncoder encoder(kCodePage);
    const QByteArray encoded = encoder.encode(text);
    std::string bytes(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    for (char& b : bytes) {
        if (b == kSubstitute) b = '?';
    }
    return bytes;
}

std::string from_cp1251(std::string_view bytes) {
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}
