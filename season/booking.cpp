/*
 * Books the season's money. dohod includes the companies' dividends between seasons: minusdohod
 * takes them out before cash is booked, and plusdohod puts them back at the figures then current.
 */
#include "season/booking.h"

#include "core/module1.h"

namespace {

std::int64_t dividends(const GameState& s) {
    std::int64_t sum = 0;
    for (const Company& company : s.companies) sum += company.dahod;
    return sum;
}

}  // namespace

void minusdohod() {
    GameState& s = game();
    s.dohod = saturate<i32>(s.dohod - dividends(s));
}

void plusdohod() {
    GameState& s = game();
    s.dohod = saturate<i32>(s.dohod + dividends(s));
}

void book_cash() {
    GameState& s = game();
    // Dividends are added apart because minusdohod has already taken them out of dohod: 70 income,
    // 50 expenses and 30 dividends add 50.
    s.nalichnie = saturate<i32>(std::int64_t{s.nalichnie} + s.dohod - s.rashod + dividends(s));
}

void grow_loan() {
    GameState& s = game();
    s.kredit = saturate_round<i32>(s.kredit + static_cast<double>(s.kredit) * 5 / 100);
}
