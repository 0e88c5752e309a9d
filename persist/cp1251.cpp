/*
 * Converts text between UTF-8 and the single-byte windows-1251 code page, giving one byte for each
 * character on the way out.
 */
#include "persist/cp1251.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kCodePage = "windows-1251";

// Line feeds and carriage returns are caught here and end up as "?", so a converted text cannot
// spread over several lines; a tab passes.
bool breaks_a_line(char32_t c) {
    return c < 0x20 && c != '\t';
}

}  // namespace

std::string to_cp1251(std::string_view utf8) {
    QStringEncoder encoder(kCodePage);
    std::string bytes;
    // One character at a time, so that each one that does not fit becomes exactly one "?".
    for (const char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
        // Clears the error left by an earlier character, which would otherwise turn the following
        // ones into "?" too.
        encoder.resetState();
        const QByteArray one = encoder.encode(QString::fromUcs4(&c, 1));
        if (breaks_a_line(c) || encoder.hasError() || one.size() != 1) {
            bytes += '?';
        } else {
            bytes += one.front();
        }
    }
    return bytes;
}

std::string from_cp1251(std::string_view bytes) {
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}
