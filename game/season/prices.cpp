#include "game/season/prices.h"

#include <array>
#include <memory>

#include "game/state_table.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/number_text.h"
#include "ui/program.h"

namespace {

// The year terms of a price: y, a = (y - 1998) / 2 and b = (y - 1998) / 3, the differences taken as i16.
struct Year {
    double y;
    double a;
    double b;
    double y_minus_1500;
    double y_plus_1500;
};

Year year_terms(i16 god) {
    const i16 since = saturate<i16>(god - 1998);
    return {static_cast<double>(god), since / 2.0, since / 3.0,
            static_cast<double>(saturate<i16>(god - 1500)), static_cast<double>(saturate<i16>(god + 1500))};
}

struct PriceRow {
    const char* variable;
    double (*formula)(const Year& t, double r);
};

// The nineteen prices in the order they are drawn.
constexpr std::array<PriceRow, 19> kPriceRows{{
    {"cenarabochego", [](const Year& t, double r) { return t.a * t.y_minus_1500 + r * 1000 + 1000; }},
    {"cenavrach", [](const Year& t, double r) { return t.a * t.y_minus_1500 + r * 1000 + 15000; }},
    {"cenaadvokat", [](const Year& t, double r) { return t.a * t.y + r * 3000 + 30000; }},
    {"cenaohrana", [](const Year& t, double r) { return t.a * t.y_plus_1500 + r * 10000 + 50000; }},
    {"cenabara", [](const Year& t, double r) { return t.b * (r * 1000) + 10000; }},
    {"cenazabegalovki", [](const Year& t, double r) { return t.b * (r * 2000) + 20000; }},
    {"cenadoma", [](const Year& t, double r) { return t.b * (r * 5000) + 40000; }},
    {"cenahotel3", [](const Year& t, double r) { return t.b * (r * 20000) + 100000; }},
    {"cenahotel4", [](const Year& t, double r) { return t.b * (r * 40000) + 330000; }},
    {"cenahotel5", [](const Year& t, double r) { return t.b * (r * 100000) + 485000; }},
    {"cenaairporta", [](const Year& t, double r) { return t.b * (r * 200000) + 700000; }},
    {"cenafabriki", [](const Year& t, double r) { return t.b * (r * 300000) + 1000000; }},
    {"cenazavoda", [](const Year& t, double r) { return t.b * (r * 1000000) + 2000000; }},
    {"cenamotocikl", [](const Year& t, double r) { return (r * 500 + 500) * t.a; }},
    {"cenacar", [](const Year& t, double r) { return t.a * (r * 2000) + 2000; }},
    {"cenahome", [](const Year& t, double r) { return t.a * (r * 3000) + 5000; }},
    {"cenawilla", [](const Year& t, double r) { return t.a * (r * 20000) + 200000; }},
    {"cenaair", [](const Year& t, double r) { return t.a * (r * 50000) + 500000; }},
    {"cenacastle", [](const Year& t, double r) { return t.a * (r * 200000) + 1000000; }},
}};

// Where each row's price lives, looked up in the table of state variables once.
i32& price_of(GameState& s, std::size_t row) {
    static const auto variables = [] {
        std::array<const StateVariable*, kPriceRows.size()> found{};
        for (std::size_t i = 0; i < kPriceRows.size(); ++i)
            found[i] = find_state_variable(kPriceRows[i].variable);
        return found;
    }();
    return *std::get<i32*>(variables[row]->where(s));
}

// The buy/sell screen's price fields in row order, looked up by name once for each instance of the screen.
const std::array<ui::TextField*, kPriceRows.size()>& price_fields(buyshell& screen) {
    static std::weak_ptr<ui::Form> looked_up_in;
    static std::array<ui::TextField*, kPriceRows.size()> fields{};
    if (looked_up_in.lock().get() != &screen) {
        for (std::size_t row = 0; row < kPriceRows.size(); ++row)
            fields[row] = screen.price_field(kPriceRows[row].variable);
        looked_up_in = screen.weak_from_this();
    }
    return fields;
}

}  // namespace

void cennik() {
    Module1& m = module1();
    m.random.reseed_from_clock();
    const Year terms = year_terms(m.state.god);
    std::array<i32, kPriceRows.size()> drawn{};
    for (std::size_t row = 0; row < kPriceRows.size(); ++row) {
        drawn[row] = saturate_round<i32>(kPriceRows[row].formula(terms, m.random.next()));
        price_of(m.state, row) = drawn[row];
    }
    const auto& fields = price_fields(ui::screen<buyshell>());
    for (std::size_t row = 0; row < kPriceRows.size(); ++row) fields[row]->set_number(drawn[row]);
}
