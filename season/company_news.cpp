/*
 * Makes one news draw: prints accident news still waiting, then rolls 0 to 150 and applies the
 * company news listed for that number.
 */
#include "season/news.h"

#include <algorithm>

#include "core/module1.h"
#include "season/company_news_table.h"
#include "season/die.h"
#include "season/report.h"

namespace {

// The accidents' news of this season go first, in slot order, and only once.
void print_pending(i16& flag, const std::string& text) {
    if (flag != -1) return;
    report_line(text);
    flag = 0;
}

}  // namespace

void proverkapogoda() {
    GameState& s = game();
    print_pending(s.novost1, s.novost1text);
    print_pending(s.novost2, s.novost2text);
    print_pending(s.novost3, s.novost3text);
    s.kubiknovosti = roll(150);
    // The loop does not stop at a match, so every row listing the roll sets its company's krizis
    // and prints its line.
    for (const CompanyNews& news : kCompanyNews) {
        if (std::find(news.rolls.begin(), news.rolls.end(), s.kubiknovosti) == news.rolls.end()) continue;
        s.companies[news.company].krizis = news.level;
        report_line(std::string(news.text));
    }
}
