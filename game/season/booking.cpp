#include "game/season/booking.h"

#include "screens/module1.h"

std::int64_t season_dividends(const GameState& s) {
    std::int64_t sum = 0;
    for (const Company& company : s.companies) sum += company.dahod;
    return sum;
}

void minusdohod() {
    GameState& s = game();
    s.dohod = saturate<i32>(s.dohod - season_dividends(s));
}

void plusdohod() {
    GameState& s = game();
    s.dohod = saturate<i32>(s.dohod + season_dividends(s));
}

void book_cash() {
    GameState& s = game();
    s.nalichnie = saturate<i32>(std::int64_t{s.nalichnie} + s.dohod - s.rashod + season_dividends(s));
}

void grow_loan() {
    GameState& s = game();
    s.kredit = saturate_round<i32>(s.kredit + static_cast<double>(s.kredit) * 5 / 100);
}
