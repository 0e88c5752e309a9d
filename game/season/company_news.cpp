// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/company_news.h"

#include <array>
#include <vector>

#include "base/say.h"
#include "game/die.h"
#include "game/season/company_news_table.h"
#include "game/season/report_line.h"

namespace {

// The accidents' news of this season go first, in slot order, and only once.
void print_pending(GameState& s, SeasonReport& report, i16& flag, const std::string& text) {
    if (flag != -1) return;
    report_line(s, report, words::say("accidents", text.c_str()));
    flag = 0;
}

// The lists that hold each roll, in the table's order: a roll is tested against every list, and this is
// the same test made once for all rolls.
const std::vector<const CompanyNews*>& lists_holding(i16 roll) {
    static const auto by_roll = [] {
        std::array<std::vector<const CompanyNews*>, 151> lists;
        for (const CompanyNews& news : kCompanyNews) {
            for (int value : news.rolls) lists[static_cast<std::size_t>(value)].push_back(&news);
        }
        return lists;
    }();
    static const std::vector<const CompanyNews*> none;
    return roll >= 0 && roll <= 150 ? by_roll[static_cast<std::size_t>(roll)] : none;
}

}  // namespace

void proverkapogoda(GameState& s, RandomSource& random, SeasonReport& report) {
    print_pending(s, report, s.novost1, s.novost1text);
    print_pending(s, report, s.novost2, s.novost2text);
    print_pending(s, report, s.novost3, s.novost3text);
    s.kubiknovosti = roll(random, 150);
    for (const CompanyNews* news : lists_holding(s.kubiknovosti)) {
        s.companies[news->company].krizis = news->level;
        report_line(s, report, words::say("company_news_table", news->text.data()));
    }
}
