#include "game/season/market.h"

#include <array>

#include "screens/module1.h"
#include "screens/trade/birja.h"
#include "ui/number_text.h"
#include "ui/program.h"

namespace {

struct CompanyModel {
    i32 step;     // largest random rise per season
    i32 penalty;  // loss per level of bad news
    int windfall_slot;
};

constexpr std::array<CompanyModel, kCompanies> kModel{{
    {500000, 300000, 1},
    {400000, 250000, 2},
    {540000, 250000, 3},
    {400000, 400000, 4},
    {300000, 140000, 5},
    {200000, 100000, 6},
    {360000, 200000, 7},
    {260000, 60000, 8},
    {260000, 100000, 9},
    {320000, 190000, 10},
}};

constexpr i32 kDragUnit = 100000;
constexpr i32 kWindfall = 10000000;

void write_fields(const GameState& s) {
    birja& screen = ui::screen<birja>();
    for (CompanyIndex c : kAllCompanies) {
        const Company& company = s.companies[c];
        using Figure = birja::Figure;
        screen.figure_field(Figure::stoimost, c)->set_number(company.stoimost);
        screen.figure_field(Figure::stoimostakcii, c)->set_number(company.stoimostakcii);
        screen.figure_field(Figure::prodazaakcii, c)->set_number(company.prodazaakcii);
        screen.figure_field(Figure::dahod, c)->set_number(company.dahod);
        screen.figure_field(Figure::pr, c)->set_number(company.pr);
    }
}

}  // namespace

void cennikbirza() {
    Module1& m = module1();
    GameState& s = m.state;
    m.random.reseed_from_clock();
    std::array<i32, 101> windfalls{};
    const double k = round_half_even(m.random.next() * (4 * s.sloznost + 45));
    if (k >= 0 && k < static_cast<double>(windfalls.size()))
        windfalls[static_cast<std::size_t>(k)] = kWindfall;
    for (CompanyIndex c : kAllCompanies) {
        const CompanyModel& model = kModel[static_cast<std::size_t>(c)];
        const double r1 = m.random.next();
        const double r2 = m.random.next();
        Company& company = s.companies[c];
        const double moved =
            r1 * model.step + company.stoimost - static_cast<double>(company.krizis) * model.penalty -
            s.sloznost * r2 * kDragUnit + windfalls[static_cast<std::size_t>(model.windfall_slot)];
        company.stoimost = saturate_round<i32>(moved);
    }
}

void poroverkabirza() {
    GameState& s = game();
    for (Company& company : s.companies) {
        // Wide intermediates: a value beyond the reach of value x 25 still derives sensibly.
        const double value = company.stoimost;
        company.dahod = saturate_round<i32>(value / 100 / 100 * company.pr);
        company.prodazaakcii = saturate_round<i32>(value * 10 / 100 / 100);
        company.stoimostakcii = saturate_round<i32>(value * 25 / 100 / 100);
    }
    write_fields(s);
}
