#include "game/season/calendar.h"

#include <algorithm>
#include <array>

#include "app/kapitor.h"
#include "game/season/endings.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

constexpr std::array<const char*, 4> kSeasonNames{"Весна", "Лето", "Осень", "Зима"};

constexpr i32 kBankruptcyYears = 10;
constexpr i32 kWarningYears = 9;
constexpr i16 kPromotionWait = 4;

Outcome count_loan_years(GameState& s) {
    if (s.kredit > 0) s.godikredita = saturate<i32>(std::int64_t{s.godikredita} + 1);
    if (s.kredit == 0) s.godikredita = 0;
    if (s.godikredita == kBankruptcyYears)
        return end_of_game("Вы бонкрот т.к. вовремя не отдали банку деньги", "Конец игры");
    if (s.godikredita == kWarningYears) ui::message_box("Время отдовать кредит", "Банк");
    return Outcome::goes_on;
}

void pay_interest(GameState& s) {
    s.bank = saturate<i32>(std::int64_t{s.bank} + s.procenti);
    s.sostoianie = saturate<i32>(std::int64_t{s.nalichnie} + s.nedvizimost + s.bank);
    proverka();
}

Outcome end_year(GameState& s) {
    s.sezon = 1;
    s.god = saturate<i16>(s.god + 1);
    s.vozrast = saturate<i16>(s.vozrast + 1);
    if (count_loan_years(s) == Outcome::game_over) return Outcome::game_over;
    s.godiposle = std::min(saturate<i16>(s.godiposle + 1), kPromotionWait);
    pay_interest(s);
    return Outcome::goes_on;
}

}  // namespace

std::string_view season_name(i16 sezon) {
    if (sezon < 1 || sezon > static_cast<i16>(kSeasonNames.size())) return {};
    return kSeasonNames[static_cast<std::size_t>(sezon - 1)];
}

Outcome advance_calendar() {
    GameState& s = game();
    s.sezon = saturate<i16>(s.sezon + 1);
    if (s.sezon == 5 && end_year(s) == Outcome::game_over) return Outcome::game_over;
    // A season number out of the calendar (an odd loaded game) keeps the name it had.
    if (s.sezon >= 1 && s.sezon <= 4) s.vremia = kSeasonNames[static_cast<std::size_t>(s.sezon - 1)];
    return Outcome::goes_on;
}
