#include "game/season/booking.h"

void minusdohod(GameState& s) {
    s.dohod = saturate<i32>(s.dohod - season_dividends(s));
}

void plusdohod(GameState& s) {
    s.dohod = saturate<i32>(s.dohod + season_dividends(s));
}

void book_cash(GameState& s) {
    s.nalichnie = saturate<i32>(std::int64_t{s.nalichnie} + s.dohod - s.rashod + season_dividends(s));
}

void grow_loan(GameState& s) {
    s.kredit = saturate_round<i32>(s.kredit + static_cast<double>(s.kredit) * 5 / 100);
}
