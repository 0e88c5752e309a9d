// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/soak/invariants.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/statement.h"

namespace {

// Checks a game state, or one season's statement, against rules that must hold, and returns a
// sentence for each broken one. Report collects the failures without stopping at the first, so a
// single call shows everything that is wrong, and an empty list means that all the checks passed.
// The state is only read, and totals kept in it are compared with sums worked out afresh from the
// single items.
struct Report {
    std::vector<std::string> broken;
    void check(bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    }
};

// Ownership is recorded twice, and the two must agree: flag -1 with est 1, or flag 0 with est 0.
// The range tests are needed besides the equality, because flag 7 with est 2 would pass it as
// false == false.
template <class Item>
void check_ownership(Report& report, const Item& item, const std::string& name) {
    report.check((item.flag == -1) == (item.est == 1) && (item.flag == 0 || item.flag == -1) &&
                     (item.est == 0 || item.est == 1),
                 name + ": flag " + std::to_string(item.flag) + " with owned " + std::to_string(item.est));
}

}  // namespace

long income_drift(const GameState& s) {
    // Buildings count only while owned, dividends for every company. With dohod 1000, one owned
    // building bringing 600 and dividends of 390, the drift is 10.
    std::int64_t parts = 0;
    for (const Building& b : s.buildings) parts += b.flag == -1 ? b.dohod : 0;
    for (const Company& c : s.companies) parts += c.dahod;
    return static_cast<long>(s.dohod - parts);
}

std::vector<std::string> broken_invariants(const GameState& s, long dividend_slack, bool refreshed) {
    Report report;
    std::int64_t paid = 0;
    for (BuildingIndex b : kAllBuildings) {
        check_ownership(report, s.buildings[b], std::string(info(b).key));
        if (s.buildings[b].flag == -1) paid += s.buildings[b].kupleno;
    }
    for (PossessionIndex p : kAllPossessions) {
        check_ownership(report, s.possessions[p], std::string(info(p).key));
        if (s.possessions[p].flag == -1) paid += s.possessions[p].kupleno;
    }
    // Staff are checked for ownership only; their cost is no part of the sum compared with
    // nedvizimost.
    for (StaffIndex k : kAllStaff) check_ownership(report, s.staff[k], std::string(info(k).key));
    report.check(s.nedvizimost == paid, "nedvizimost " + std::to_string(s.nedvizimost) +
                                            " but owned items cost " + std::to_string(paid));
    const long drift = income_drift(s);
    // The drift may go either way: after 3 stake sales anything from -3 to 3 passes and 4 is
    // reported.
    report.check(std::labs(drift) <= dividend_slack,
                 "dohod is " + std::to_string(drift) + " away from incomes and dividends, more than " +
                     std::to_string(dividend_slack) + " stake sales explain");
    report.check(s.rabocii == s.rabociitop && s.rabociitop >= 0 && s.rabociitop <= 50,
                 "workers " + std::to_string(s.rabocii) + " with stack top " + std::to_string(s.rabociitop));
    // In the default rounding mode nearbyint takes halves to the even neighbour: a deposit of 50
    // gives 2.5 and so 2, one of 70 gives 3.5 and so 4. llround alone would make the first 3; here
    // it only converts a whole number.
    const std::int64_t interest = std::llround(std::nearbyint(static_cast<double>(s.bank) * 5 / 100));
    report.check(!refreshed || s.procenti == interest || s.bank > 429496729,
                 "procenti " + std::to_string(s.procenti) + " for a deposit of " + std::to_string(s.bank));
    // Widening the first term makes the whole sum 64-bit, so it cannot wrap before the range test
    // below.
    const std::int64_t fortune = std::int64_t{s.nalichnie} + s.nedvizimost + s.bank;
    // A sum outside the 32-bit range is not compared, nor is a fortune that the caller says is not
    // refreshed.
    report.check(
        !refreshed || s.sostoianie == fortune || fortune > INT32_MAX || fortune < INT32_MIN,
        "sostoianie " + std::to_string(s.sostoianie) + " but the parts add up to " + std::to_string(fortune));
    report.check(s.zdorovie >= -5 && s.zdorovie <= 5, "health " + std::to_string(s.zdorovie));
    report.check(s.sezon >= 1 && s.sezon <= 4, "season " + std::to_string(s.sezon));
    report.check(s.polozenie >= 0 && s.polozenie <= 5, "position " + std::to_string(s.polozenie));
    report.check(s.godiposle >= 0 && s.godiposle <= 4,
                 "years since promotion " + std::to_string(s.godiposle));
    for (CompanyIndex c : kAllCompanies) {
        const Company& company = s.companies[c];
        const std::string name(info(c).key);
        report.check(company.pr >= 0 && company.pr <= 100,
                     name + " held " + std::to_string(company.pr) + "%");
        report.check(company.krizis >= 0 && company.krizis <= 5,
                     name + " bad news " + std::to_string(company.krizis));
    }
    return report.broken;
}

// The season number goes into each message because Monkey::check may join the failures of several
// statements into one text. It starts from snapshot 1.
std::vector<std::string> broken_statement(const History& history, std::size_t i) {
    const Statement st = statement(history, i);
    const std::string season = "season " + std::to_string(i) + ": ";
    Report report;
    report.check(st.sdelki == 0, season + "sdelki " + std::to_string(st.sdelki));
    report.check(bank_rest(st) == 0, season + "the deposit's lines leave " + std::to_string(bank_rest(st)));
    report.check(kredit_rest(st) == 0, season + "the loan's lines leave " + std::to_string(kredit_rest(st)));
    return report.broken;
}
