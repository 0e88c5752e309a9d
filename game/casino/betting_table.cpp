// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>

#include "base/say.h"
#include "game/casino/visit.h"

namespace {

using words::say;

struct BetPrize {
    const char* message;
    int tens;   // 10-chip units won
    int fives;  // 5-chip units won
};

// The prize by the number of bets placed, whichever cell won; the stakes are not returned.
constexpr std::array<BetPrize, 6> kBetPrizes{{
    {SAY_LATER("betting_table", "Поздравляю, такой выигрыш бывает только раз в жизни"), 11, 0},
    {SAY_LATER("betting_table", "Поздравляю, так у нас играют редко"), 8, 0},
    {SAY_LATER("betting_table", "Поздравляю, вы выиграли много денег"), 7, 0},
    {SAY_LATER("betting_table", "Вы выиграли, удача благосклонна к вам"), 7, 0},
    {SAY_LATER("betting_table", "Поздравляю, вы выиграли"), 7, 1},
    {SAY_LATER("betting_table", "Поздравляю, выигрыш"), 8, 0},
}};

}  // namespace

// With no 10-chip unit left, larger units are broken first (tusovka).
CasinoNotice place_bet(CasinoVisit& v, std::size_t cell) {
    if (v.chips.call[ChipUnit::ten] == 0) break_into_tens(v.chips);
    if (v.stavki > 5)
        return {say("betting_table", "Ставки больше не принимаются"), say("betting_table", "Набор закончен")};
    if (v.chips.call[ChipUnit::ten] <= 0)
        return {say("betting_table", "Нужно хотя бы 10 фишек"), say("betting_table", "Нет")};
    v.chips.add_units(ChipUnit::ten, -1);
    v.stavka[cell] = -1;
    ++v.stavki;
    return {};
}

CasinoNotice spin(CasinoVisit& v, RandomSource& random) {
    if (v.stavki <= 0) return {say("betting_table", "Сделайте свои ставки"), say("betting_table", "Ставки")};
    v.vipalo = saturate_round<i16>(random.next() * CasinoVisit::kCells);
    CasinoNotice notice{say("betting_table", "К сожалению вы проиграли"), say("betting_table", "Проигрыш")};
    if (v.stavka[static_cast<std::size_t>(v.vipalo)] == -1) {
        // A game holds six bets at most; the table's last row is the top.
        const BetPrize& prize =
            kBetPrizes[static_cast<std::size_t>(std::min<int>(v.stavki, kBetPrizes.size()) - 1)];
        notice = {say("betting_table", prize.message), say("betting_table", "Выигрыш")};
        v.chips.add_units(ChipUnit::ten, prize.tens);
        v.chips.add_units(ChipUnit::five, prize.fives);
    }
    v.stavki = 0;
    for (std::size_t cell = 1; cell <= CasinoVisit::kCells; ++cell) v.stavka[cell] = 0;
    return notice;
}
