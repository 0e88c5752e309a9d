// SPDX-License-Identifier: GPL-3.0-or-later
// Figures, money and days as each language writes them: the Russian game's own forms exactly, the English
// ones as an English desktop shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/date_text.h"
#include "base/number_text.h"
#include "base/say.h"
#include "ui/chart.h"

namespace {

std::string money_in_english(const char* context, const char* source, const char*, int) {
    if (std::strcmp(context, "money") == 0 && std::strcmp(source, "%1$") == 0) return "$%1";
    if (std::strcmp(context, "chart") == 0 && std::strcmp(source, "%1 млн") == 0) return "%1M";
    return source;
}

// Needs a named variable, since an unnamed temporary would be gone at the end of its own
// statement. Two must not overlap: the first to be destroyed would end English for the other as
// well.
struct EnglishInUse {
    explicit EnglishInUse(const char* date_pattern = "M/d/yy") {
        words::use_catalogue(money_in_english);
        base::use_english_date_pattern(date_pattern);
    }
    ~EnglishInUse() {
        // Without this, the tests that expect Russian would depend on which test ran before them.
        words::use_catalogue(nullptr);
        base::use_english_date_pattern("M/d/yy");
    }
};

struct Figure {
    std::int64_t n;
    const char* figure;
    const char* money;
};

TEST(NumberText, RussianFiguresAndMoneyStayAsTheGameWritesThem) {
    const Figure cases[] = {{0, "0", "0$"},
                            {500, "500", "500$"},
                            {100000, "100000", "100000$"},
                            {9811410, "9811410", "9811410$"},
                            {-3000, "-3000", "-3000$"}};
    for (const Figure& c : cases) {
        EXPECT_EQ(base::figure_text(c.n), c.figure);
        EXPECT_EQ(base::money_text(c.n), c.money);
    }
    // The thin space is the mark for the chart's axes; figure_text above leaves even 9811410
    // ungrouped in Russian.
    EXPECT_EQ(base::thousands_mark(), "\u2009");
    EXPECT_EQ(base::decimal_mark(), ",");
    EXPECT_EQ(base::number_text(1999), "1999");
}

// The minus goes before the dollar: putting "-3,000" straight into the pattern "$%1" would give
// "$-3,000", not the "-$3,000" wanted here.
TEST(NumberText, EnglishGroupsTheThousandsWithCommasAndPutsTheDollarFirst) {
    const EnglishInUse english;
    const Figure cases[] = {{0, "0", "$0"},
                            {999, "999", "$999"},
                            {1000, "1,000", "$1,000"},
                            {100000, "100,000", "$100,000"},
                            {9811410, "9,811,410", "$9,811,410"},
                            {-3000, "-3,000", "-$3,000"},
                            {-999, "-999", "-$999"},
                            {2147483647, "2,147,483,647", "$2,147,483,647"}};
    for (const Figure& c : cases) {
        EXPECT_EQ(base::figure_text(c.n), c.figure);
        EXPECT_EQ(base::money_text(c.n), c.money);
    }
    EXPECT_EQ(base::thousands_mark(), ",");
    EXPECT_EQ(base::decimal_mark(), ".");
    // Years and the file's figures are never grouped.
    EXPECT_EQ(base::number_text(1999), "1999");
}

TEST(NumberText, GroupsOfThreeFromTheRight) {
    EXPECT_EQ(base::grouped_text(1234567, " "), "1 234 567");
    EXPECT_EQ(base::grouped_text(-100000, ","), "-100,000");
    EXPECT_EQ(base::grouped_text(12, ","), "12");
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it cannot be had by negating the
    // number as a signed 64-bit value.
    EXPECT_EQ(base::grouped_text(INT64_MIN, ","), "-9,223,372,036,854,775,808");
}

TEST(NumberText, TheChartsAxesInEachLanguage) {
    using Texts = std::vector<std::string>;
    const std::string thin = "\u2009";
    // The unit is chosen for the axis as a whole: up to 300000 the labels are written out, while
    // with 1250000 on the axis 800000 becomes 0,8 million. Zero carries no unit.
    EXPECT_EQ(ui::axis_texts({-50000, 0, 300000}), (Texts{"-50" + thin + "000", "0", "300" + thin + "000"}));
    EXPECT_EQ(ui::axis_texts({0, 800000, 1250000}), (Texts{"0", "0,8 млн", "1,25 млн"}));
    // English holds from here to the end of the test, so the Russian checks have to stand above.
    const EnglishInUse english;
    EXPECT_EQ(ui::axis_texts({-50000, 0, 300000}), (Texts{"-50,000", "0", "300,000"}));
    EXPECT_EQ(ui::axis_texts({0, 800000, 1250000}), (Texts{"0", "0.8M", "1.25M"}));
    // The count of millions is itself grouped, hence "1,000M".
    EXPECT_EQ(ui::axis_texts({0, 5000000, 1000000000}), (Texts{"0", "5M", "1,000M"}));
}

TEST(DateText, EachLanguageWritesTheKeptDayItsOwnWay) {
    EXPECT_EQ(base::date_text(2027, 1, 3), "03.01.2027");
    EXPECT_EQ(base::shown_date("03.01.2027"), "03.01.2027");
    {
        // The block ends this object before the next is made, so its destructor cannot undo the
        // British pattern.
        const EnglishInUse american;
        EXPECT_EQ(base::shown_date("03.01.2027"), "1/3/27");
        EXPECT_EQ(base::shown_date("25.12.2026"), "12/25/26");
    }
    {
        // Unlike the American pattern, this one keeps the leading zeros and the full year.
        const EnglishInUse british("dd/MM/yyyy");
        EXPECT_EQ(base::shown_date("03.01.2027"), "03/01/2027");
        // A text that is no kept day is shown as it stands.
        for (const char* odd :
             {"", "вчера", "3.1.2027", "32.01.2027", "03.13.2027", "03-01-2027", "aa.bb.cccc"})
            EXPECT_EQ(base::shown_date(odd), odd);
    }
}

}  // namespace
