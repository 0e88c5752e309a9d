// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <limits>
#include <string>

#include "base/cp1251.h"
#include "game/save/save_format.h"
#include "game/save/save_path.h"
#include "game/state_table.h"
#include "ui/player_name.h"

namespace {

// Checks the text form of a saved game, the Windows-1251 conversion behind it, the listing of name
// characters a save cannot hold, and the joining of save paths. The save tests fill a GameState,
// turn it into text with save_file_text, then inspect its lines or hand the text, often altered,
// to read_save_file_text, which returns nothing on success and a line number with a message on
// failure. The two helpers count lines from 1 and need CRLF ends and an existing line: a failed
// find gives npos, npos + 2 wraps to 1, and the search would run on from the start of the text.
std::string line_of(const std::string& text, int line) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// Keeps the CRLF of the line it changes, so the replacement is passed without a line end and may
// have another length. The number of lines stays the same, which lets calls be nested to alter two
// lines of one text.
std::string with_line(const std::string& text, int line, const std::string& replacement) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(0, start) + replacement + text.substr(text.find("\r\n", start));
}

}  // namespace

TEST(SaveFormat, EachKindIsWrittenInItsFormAndEveryLineEndsInCrLf) {
    GameState s;
    s.sloznost = 5;
    s.imia = "Маша";
    s.vozrast = -40;
    // The extremes of the 32-bit and 16-bit fields show that the full range is written. A number
    // that is not negative has a blank where the minus would stand, and both forms end in a blank:
    // 5 gives " 5 " and -40 gives "-40 ".
    s.nalichnie = std::numeric_limits<i32>::min();
    s.nedvizimost = std::numeric_limits<i32>::max();
    s.kubik = std::numeric_limits<i16>::min();
    s.dostignuto = true;
    const std::string text = save_file_text(s);
    EXPECT_EQ(line_of(text, 1), " 5 ");
    // The name stands bare, without quotes or padding, at one byte a letter: four bytes here,
    // against eight for the same letters in UTF-8.
    EXPECT_EQ(line_of(text, 2), "\xCC\xE0\xF8\xE0");
    EXPECT_EQ(line_of(text, 3), "-40 ");
    EXPECT_EQ(line_of(text, 4), "-2147483648 ");
    EXPECT_EQ(line_of(text, 5), " 2147483647 ");
    EXPECT_EQ(line_of(text, 39), "-32768 ");
    EXPECT_EQ(line_of(text, 43), "True");
    EXPECT_EQ(line_of(text, 53), " 0 ");
    s.dostignuto = false;
    EXPECT_EQ(line_of(save_file_text(s), 43), "False");

    std::size_t line_ends = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        EXPECT_EQ(text[at - 1], '\r');
        ++line_ends;
    }
    // The count and the check of the final two bytes work together: the last line must have its
    // end too, and nothing may follow it.
    EXPECT_EQ(line_ends, std::size_t{kSaveFileLines});
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(SaveFormat, TextsOutsideWindows1251BecomeQuestionMarksAndTheRestRoundTrips) {
    // The digit 1 is spelled \x31 because a hex escape takes in every hex digit that follows, so
    // "\xB91" would be read as one escape that is too large.
    EXPECT_EQ(to_cp1251("Ёлка №1 «ура» €"), "\xA8\xEB\xEA\xE0 \xB9\x31 \xAB\xF3\xF0\xE0\xBB \x88");
    // One question mark stands for one character, not for one byte or UTF-16 unit: the emoji takes
    // four bytes in UTF-8 and two units in UTF-16 but gives a single mark.
    EXPECT_EQ(to_cp1251("Zoë 漢😀"), "Zo? ??");
    // A line end would break the file's lines; no control character, a tab or a delete either, is kept.
    EXPECT_EQ(to_cp1251("a\r\nb\x01\tc\x7F"), "a??b??c?");
    // Characters that Windows-1251 lacks are written too, not dropped: a right-to-left override, a
    // zero-width space, a byte order mark; U+0098 is not the undefined byte 0x98.
    EXPECT_EQ(to_cp1251("\u202E\u200B\uFEFF\u0098"), "????");
    std::string every_byte;
    for (int b = 0x20; b < 0x100; ++b) {
        // The two bytes left out cannot survive the trip: 0x98 has no character in the code page,
        // and delete is a control character that is written as a question mark.
        if (b != 0x98 && b != 0x7F) every_byte += static_cast<char>(b);
    }
    EXPECT_EQ(to_cp1251(from_cp1251(every_byte)), every_byte);
}

// The game's own table of the code page reads every byte as the system's converter reads it.
TEST(SaveFormat, EveryByteReadsAsTheSystemsWindows1251) {
    QStringDecoder system("windows-1251");
    // Without a valid converter there would be nothing to compare with, so the test stops here
    // instead of reporting 256 mismatches.
    ASSERT_TRUE(system.isValid());
    // Reading covers the control bytes and 0x98 as well, although writing replaces them. The
    // string is built with a count of 1 so that the zero byte is kept as a character.
    for (int b = 0; b < 0x100; ++b) {
        const char byte = static_cast<char>(b);
        EXPECT_EQ(from_cp1251(std::string(1, byte)),
                  QString(system.decode(QByteArrayView(&byte, 1))).toStdString())
            << b;
    }
}

TEST(SaveFormat, ANameIsKeptComposedAndItsUnsavedCharactersAreListedOnceEach) {
    EXPECT_EQ(composed_name("\u0438\u0306\u0435\u0308"), "йё");
    // Composing has to come before the conversion: и followed by a combining breve becomes й,
    // which has the byte 0xE9, while the breve by itself is not in the code page and would turn
    // into a question mark.
    EXPECT_EQ(to_cp1251(composed_name("\u0438\u0306")), "\xE9");
    EXPECT_EQ(to_cp1251(composed_name("\uFEFF\u041C\t\x7F")), "?\xCC??");
    // Pairs of a name and its expected list, in order of first appearance and without repeats: the
    // two Hebrew words have eight letters but give four entries. A visible character is shown in
    // quotes before its code. Control characters, invisible ones and a lone combining mark get the
    // code alone. The list is made from the composed name, so e with an acute accent is reported
    // as U+00E9.
    const std::vector<std::pair<std::string, std::string>> names{
        {"Ёлка №1 «ура» €", ""},
        {"Таб\tи\x7Fудаление", "U+0009, U+007F"},
        {"\uFEFFМаша", "U+FEFF"},
        {"Zoë", "«ë» U+00EB"},
        {"שלום שלום", "«ש» U+05E9, «ל» U+05DC, «ו» U+05D5, «ם» U+05DD"},
        {"Маша😀", "«😀» U+1F600"},
        {"a\nb\x01", "U+000A, U+0001"},
        {"\u202EМаша\u200B\uFEFF\u0098", "U+202E, U+200B, U+FEFF, U+0098"},
        {"e\u0301", "«é» U+00E9"},
        {"\u0306", "U+0306"},
    };
    for (const auto& [name, unsaved] : names)
        EXPECT_EQ(unsaved_characters(composed_name(name)), unsaved) << name;
}

TEST(SaveFormat, ReadsBackWhatItWrote) {
    GameState s;
    // Outer blanks, quotes and a comma must come back untouched, so the reader may not trim or
    // unquote a text line as it does with the blanks around a number.
    s.imia = "  Маша \"Ягодка\", 25 ";
    s.vremia = "Зима";
    s.dostignuto = true;
    s.rabociitop = 50;
    s.nalichnie = std::numeric_limits<i32>::min();
    s.companies[CompanyIndex::kodak].pr = 100;
    s.rabociizarplata[7] = 321;
    GameState read;
    // A value different from the writer's 321 and from zero shows that reading leaves a field
    // outside the file as it was, neither copying nor clearing it.
    read.rabociizarplata[7] = 999;
    ASSERT_EQ(read_save_file_text(save_file_text(s), read), std::nullopt);
    EXPECT_EQ(read.imia, s.imia);
    EXPECT_EQ(read.vremia, "Зима");
    EXPECT_TRUE(read.dostignuto);
    EXPECT_EQ(read.rabociitop, 50);
    EXPECT_EQ(read.nalichnie, s.nalichnie);
    EXPECT_EQ(read.companies[CompanyIndex::kodak].pr, 100);
    EXPECT_EQ(read.rabociizarplata[7], 999);  // not in the file
}

TEST(SaveFormat, AcceptsTheLooserFormsOfOtherWriters) {
    GameState s;
    s.imia = "Петя";
    s.vozrast = 33;
    s.dostignuto = true;
    const std::string canonical = save_file_text(s);
    std::string lf_only;
    for (char c : canonical) {
        if (c != '\r') lf_only += c;
    }
    // Texts that differ in form but hold the same game. Dropping the last line end is allowed
    // because the final value " 0 " still has its closing blank, which shows that it is whole.
    const std::string variants[] = {
        lf_only,
        canonical.substr(0, canonical.size() - 2),                 // the last line without its end
        canonical.substr(0, canonical.size() - 1),                 // the last line ended by CR alone
        with_line(with_line(canonical, 3, "\t33"), 43, " True "),  // blanks around a number and the word
        with_line(canonical, 3, "0033"),
    };
    for (const std::string& variant : variants) {
        GameState read;
        ASSERT_EQ(read_save_file_text(variant, read), std::nullopt) << variant.substr(0, 40);
        // Writing the loaded game again compares all saved fields at once and shows that the
        // looser form is not carried over.
        EXPECT_EQ(save_file_text(read), canonical);
    }
}

TEST(SaveFormat, ReportsTheFirstLineThatFails) {
    GameState s;
    const std::string good = save_file_text(s);
    const struct {
        std::string text;
        // Counted from 1; 0 means that the file as a whole is refused, and 167 points just past
        // the last permitted line.
        int line;
        std::string what;
    } cases[] = {
        {"", 1, "строки нет: файл кончается раньше 166-й строки"},
        {good.substr(0, good.rfind(" 0 \r\n")), 166, "строки нет: файл кончается раньше 166-й строки"},
        {good + "\r\n", 167, "лишняя строка: в записанной игре ровно 166 строк"},
        {with_line(with_line(good, 40, "x"), 17, " 51 "), 17, "число вне пределов от 0 до 50"},
        {with_line(good, 17, "-1 "), 17, "число вне пределов от 0 до 50"},
        {with_line(good, 3, " 32768 "), 3, "число вне пределов от -32768 до 32767"},
        {with_line(good, 4, "-2147483649 "), 4, "число вне пределов от -2147483648 до 2147483647"},
        {with_line(good, 4, " 99999999999999999999999 "), 4,
         "число вне пределов от -2147483648 до 2147483647"},
        {with_line(good, 4, " 1 2 "), 4, "здесь должно стоять целое число"},
        {with_line(good, 4, " 1.5 "), 4, "здесь должно стоять целое число"},
        {with_line(good, 4, " - "), 4, "здесь должно стоять целое число"},
        {with_line(good, 4, " "), 4, "здесь должно стоять целое число"},
        {with_line(good, 43, "true"), 43, "здесь должно стоять True или False"},
        {with_line(good, 43, "-1"), 43, "здесь должно стоять True или False"},
        {with_line(good, 2, std::string("Ма\0ша", 7)), 2, "в тексте есть управляющие символы"},
        {with_line(good, 15, "Ле\rто"), 15, "в тексте есть управляющие символы"},
        {std::string(kMaxSaveFileBytes + 1, ' '), 0, "файл слишком велик для записанной игры"},
        // Without its line end the last value must be complete as the game writes it: a cut " 25 "
        // would otherwise load as 2.
        {with_line(good, 166, " 25 ").substr(0, good.size() - 3), 166,
         "строка оборвана: нет конца строки, а значение неполное"},
        {with_line(good, 166, "25").substr(0, good.size() - 3), 166,
         "строка оборвана: нет конца строки, а значение неполное"},
        {with_line(good, 166, " 25 ").substr(0, good.size() - 1) + "\r\r", 166,
         "здесь должно стоять целое число"},
    };
    for (const auto& c : cases) {
        GameState read;
        const auto problem = read_save_file_text(c.text, read);
        ASSERT_TRUE(problem) << c.what;
        EXPECT_EQ(problem->line, c.line) << c.what;
        EXPECT_EQ(problem->what, c.what) << c.line;
    }
}

TEST(SavePath, JoinsWithoutDoublingTheSeparatorAtARoot) {
    // Letters follow the keyboard rows, capitals at 1 to 26 and small letters 26 places further
    // on, as Q at 1 and q at 27 show.
    const LetterTable bukvi = keyboard_letters();
    EXPECT_EQ(bukvi[0], "");
    EXPECT_EQ(bukvi[1], "Q");
    EXPECT_EQ(bukvi[26], "M");
    EXPECT_EQ(bukvi[27], "q");
    EXPECT_EQ(bukvi[52], "m");
    // A directory that already ends in the separator gets no second one, an empty name gives the
    // directory itself, and a name that starts with "/" is taken as a full path in place of the
    // directory.
    const struct {
        std::string dir;
        std::string name;
        char separator;
        std::string path;
    } cases[] = {
        {"C:\\Games", "igra", '\\', "C:\\Games\\igra"},
        {"C:\\", "igra", '\\', "C:\\igra"},
        {"d:\\", "igra.dlr", '\\', "d:\\igra.dlr"},
        {"/home/masha", "igra", '/', "/home/masha/igra"},
        {"/", "igra", '/', "/igra"},
        {"/", "", '/', "/"},
        {"/home/masha", "/proc/test.dlr", '/', "/proc/test.dlr"},
        {"/", "/tmp/igra", '/', "/tmp/igra"},
    };
    for (const auto& c : cases) EXPECT_EQ(save_path(bukvi, c.dir, c.name, c.separator), c.path) << c.dir;
}

TEST(SaveFormat, WhatLoadsStaysWithinTheBoundWhenWrittenAgain) {
    GameState s;
    const std::size_t rest = save_file_text(s).size() - 2;  // every line but the name's
    // The name fills what is left after the other lines and its own CRLF, at one byte for each x,
    // so the text comes to exactly the bound and must still be accepted.
    s.imia = std::string(kMaxSaveFileBytes - rest - 2, 'x');
    const std::string largest = save_file_text(s);
    ASSERT_EQ(largest.size(), kMaxSaveFileBytes);
    GameState read;
    ASSERT_EQ(read_save_file_text(largest, read), std::nullopt);
    EXPECT_EQ(save_file_text(read), largest);

    // The same game written compactly, padded to exactly the bound: it would save larger than it is.
    std::string compact;
    for (int line = 1; line <= kSaveFileLines; ++line) compact += line == 43 ? "False\n" : "0\n";
    compact.insert(compact.find('\n') + 1, std::string(kMaxSaveFileBytes - compact.size(), 'x'));
    ASSERT_EQ(compact.size(), kMaxSaveFileBytes);
    const auto problem = read_save_file_text(compact, read);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, 0);
    EXPECT_EQ(problem->what, "файл слишком велик для записанной игры");
}
