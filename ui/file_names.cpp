// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_names.h"

#include <QUtf8StringView>

#include "base/cp1251.h"

namespace ui {

namespace {

// One invalid sequence sends the whole part to Windows-1251; the two decodings are not mixed
// within a part.
std::string shown_part(std::string_view part) {
    if (QUtf8StringView(part.data(), static_cast<qsizetype>(part.size())).isValidUtf8())
        return std::string(part);
    return from_cp1251(part);
}

}  // namespace

std::string shown_name(std::string_view bytes) {
    std::string shown;
    for (std::size_t start = 0;;) {
        const std::size_t slash = bytes.find('/', start);
        // Without a further slash the count is huge, and substr cuts it at the end.
        shown += shown_part(bytes.substr(start, slash - start));
        if (slash == std::string_view::npos) return shown;
        shown += '/';
        start = slash + 1;
    }
}

}  // namespace ui
