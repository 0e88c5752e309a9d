// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "base/say.h"
#include "game/casino/visit.h"

namespace {

using words::say;

struct LohotronPrize {
    // Compared reel by reel, so the mixed row pays only in exactly this order.
    LohotronFaces faces;
    const char* message;
    int fives;  // 5-chip units won
};

// The results that pay, in the order they are compared; every other result pays nothing.
constexpr std::array<LohotronPrize, 4> kLohotronPrizes{{
    {{smiling, smiling, smiling}, SAY_LATER("lohotron", "!!!Вы выиграли!!!:-)"), 7},
    {{neutral, neutral, neutral}, SAY_LATER("lohotron", "Поздравляю, вы выиграли :-|"), 4},
    {{sad, sad, sad}, SAY_LATER("lohotron", "Выигриш :-("), 1},
    {{smiling, neutral, sad}, SAY_LATER("lohotron", "JACKPOT :-) :-| :-("), 12},
}};

}  // namespace

bool tusovkaloh(CasinoVisit& v) {
    // One remaining unit still leads to breaking. The result is true even if there was nothing
    // larger to break.
    if (v.chips.call[ChipUnit::five] > 1) return false;
    break_into_fives(v.chips);
    return true;
}

// A pull costs one 5-chip unit.
LohotronPull pull_lohotron(CasinoVisit& v, RandomSource& random) {
    if (v.chips.call[ChipUnit::five] <= 0) return {{say("lohotron", "Нет фишек"), say("lohotron", "Нет")}};
    v.chips.add_units(ChipUnit::five, -1);
    LohotronPull pull;
    pull.pulled = true;
    for (int& face : pull.faces) {
        // Rounding gives the middle face the widest share: 0.2 becomes 0, anything from about 0.25
        // to 0.75 becomes 1, and 0.8 becomes 2. The field is shared with the betting wheel and
        // ends up holding the last reel.
        v.vipalo = saturate_round<i16>(random.next() * 2);
        face = v.vipalo;
    }
    for (const LohotronPrize& prize : kLohotronPrizes) {
        if (prize.faces != pull.faces) continue;
        pull.notice = {say("lohotron", prize.message), say("lohotron", "Выигрыш")};
        // The stake is already gone, so the prize of 1 unit merely restores it.
        v.chips.add_units(ChipUnit::five, prize.fives);
        break;
    }
    return pull;
}
