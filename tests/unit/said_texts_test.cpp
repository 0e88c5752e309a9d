// SPDX-License-Identifier: GPL-3.0-or-later
// Texts built from pieces on the info screens and in the file errors: every piece reaches the catalogue under
// the context of the file that holds its Russian text, and the values land in the translation's places.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "base/say.h"
#include "game/history.h"
#include "game/items.h"
#include "screens/info/help_text.h"
#include "screens/info/history_csv.h"
#include "ui/chart.h"
#include "ui/files/file_errors.h"

namespace {

// Wraps every text in the context it was said under, so that a piece said under another context shows.
std::string marking_catalogue(const char* context, const char* source, const char*, int) {
    return std::string("<") + context + ":" + source + ">";
}

struct CatalogueInUse {
    CatalogueInUse() { words::use_catalogue(marking_catalogue); }
    ~CatalogueInUse() { words::use_catalogue(nullptr); }
};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// In Russian the cells stand apart by ";", in another language by ",".
TEST(SaidTexts, TheHistoryTableSaysEachCaptionUnderItsOwnTable) {
    GameState s;
    s.god = 1999;
    s.sezon = 1;
    History history;
    history.begin(s);
    s.sezon = 2;
    history.record(s);
    EXPECT_EQ(history_csv(history).rfind("\xEF\xBB\xBFСезон;Наличные;", 0), 0u);
    const CatalogueInUse marked;
    const std::string table = history_csv(history);
    const std::string company(kCompanyInfo[0].shown);
    for (const std::string& part : {
             std::string("\xEF\xBB\xBF<history_csv:Сезон>,<history_fields:Наличные>,"),
             std::string(",<statement:Наличные в начале сезона>,<bookings:"),
             ",<history_fields:Стоимость " + company + ">,",
             ",<history_fields:% " + company + ">",
             std::string("\r\n<season_names:Весна> 1999,"),
         })
        EXPECT_NE(table.find(part), std::string::npos) << part;
}

TEST(SaidTexts, FileErrorsAreSaidWithTheirNumberInPlace) {
    const CatalogueInUse marked;
    EXPECT_EQ(ui::file_error_cause(ENOSPC, ui::FileAction::write_file), "<file_errors:нет места на диске>");
    EXPECT_EQ(ui::file_error_cause(ENOENT, ui::FileAction::write_file), "<file_errors:нет такой папки>");
    EXPECT_EQ(ui::file_error_cause(ENOENT, ui::FileAction::read_folder), "<file_errors:папка не найдена>");
    EXPECT_EQ(ui::file_error_cause(9999, ui::FileAction::read_file), "<file_errors:системная ошибка 9999>");
}

TEST(SaidTexts, TheHelpSaysEveryParagraphAndNamesTheAddressTwice) {
    const std::string russian = help_text();
    const CatalogueInUse marked;
    const std::string said = help_text();
    EXPECT_EQ(count(russian, "deltsar@example.org"), 2u);
    EXPECT_EQ(count(said, "deltsar@example.org"), 2u);
    EXPECT_EQ(count(said, "<help_text:"), count(russian, "\n\n") + 1);
    EXPECT_EQ(said.rfind("<help_text:", 0), 0u);
}

TEST(SaidTexts, MillionsOnTheAxesAreSaidWithTheFigureInPlace) {
    const CatalogueInUse marked;
    EXPECT_EQ(ui::axis_texts({1500000, 0, -2000000}),
              (std::vector<std::string>{"<chart:1.5 млн>", "0", "<chart:-2 млн>"}));
}

}  // namespace
