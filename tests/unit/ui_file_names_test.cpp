// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QUtf8StringView>

#include "ui/file_names.h"

// Checks how file names of unknown encoding become readable text. Each part of a path is judged by
// itself, so one path can mix valid UTF-8 folders with names in the old code page.
TEST(FileNames, EachPartOfAPathIsShownAsUtf8WhereItIsValidElseAsTheOldCodePage) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"/", "/"},
        {"Игра.dlr", "Игра.dlr"},
        {"\xC8\xE3\xF0\xE0.dlr", "Игра.dlr"},
        {"/home/Маша/\xCF\xE0\xEF\xEA\xE0/\xC8\xE3\xF0\xE0.dlr", "/home/Маша/Папка/Игра.dlr"},
        {"\xD0\xE0\xE1\xEE\xF2\xE0", "Работа"},  // its first two bytes would also begin a UTF-8 letter
    };
    for (const auto& c : cases) EXPECT_EQ(ui::shown_name(c.bytes), c.shown) << c.bytes;
}

TEST(FileNames, WhatIsShownIsAlwaysValidText) {
    for (int byte = 0; byte < 256; ++byte) {
        // The x after the byte leaves a UTF-8 lead byte without its continuation, so bytes from
        // 0x80 up are never valid as they stand.
        const std::string shown = ui::shown_name(std::string(1, static_cast<char>(byte)) + "x");
        EXPECT_TRUE(QUtf8StringView(shown.data(), static_cast<qsizetype>(shown.size())).isValidUtf8())
            << byte;
    }
}
