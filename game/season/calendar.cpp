// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/calendar.h"

#include <algorithm>

#include "base/say.h"
#include "game/proverka.h"
#include "game/season/endings.h"
#include "game/season_names.h"

namespace {

using words::say;

// Moves the game on by one season and, when the fourth is over, closes the year: age, loan clock,
// promotion wait, then interest. An Outcome that ends the game goes straight up to the caller, so
// a bankruptcy skips the interest and the new season name.
constexpr i32 kBankruptcyYears = 10;
constexpr i32 kWarningYears = 9;
constexpr i16 kPromotionWait = 4;

Outcome count_loan_years(GameState& s, Effects& fx) {
    if (s.kredit > 0) s.godikredita = saturate<i32>(std::int64_t{s.godikredita} + 1);
    if (s.kredit == 0) s.godikredita = 0;
    // Counted once a year: going from 8 to 9 warns the player, from 9 to 10 ends the game; a loan
    // paid down to 0 starts the count anew.
    if (s.godikredita == kBankruptcyYears)
        return end_of_game(fx, Ending::loan_clock,
                           say("calendar", "Вы бонкрот т.к. вовремя не отдали банку деньги"),
                           say("calendar", "Конец игры"));
    if (s.godikredita == kWarningYears)
        fx.message(say("calendar", "Время отдовать кредит"), say("calendar", "Банк"));
    return kGoesOn;
}

void pay_interest(GameState& s, Effects& fx) {
    const i32 before = s.bank;
    s.bank = saturate<i32>(std::int64_t{s.bank} + s.procenti);
    // Books what the deposit really gained, which is less than procenti when the sum hit the top
    // of i32.
    s.bookings.procenti += std::int64_t{s.bank} - before;
    s.sostoianie = saturate<i32>(std::int64_t{s.nalichnie} + s.nedvizimost + s.bank);
    proverka(s, fx);
}

Outcome end_year(GameState& s, Effects& fx) {
    s.sezon = 1;
    s.god = saturate<i16>(s.god + 1);
    s.vozrast = saturate<i16>(s.vozrast + 1);
    if (const Outcome ended = count_loan_years(s, fx)) return ended;
    s.godiposle = std::min(saturate<i16>(s.godiposle + 1), kPromotionWait);
    pay_interest(s, fx);
    return kGoesOn;
}

}  // namespace

Outcome advance_calendar(GameState& s, Effects& fx) {
    s.sezon = saturate<i16>(s.sezon + 1);
    if (s.sezon == 5) {
        if (const Outcome ended = end_year(s, fx)) return ended;
    }
    // A season number out of the calendar (an odd loaded game) keeps the name it had.
    if (s.sezon >= 1 && s.sezon <= 4) s.vremia = season_name(s.sezon);
    return kGoesOn;
}
