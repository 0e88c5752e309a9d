// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/health/hospital.h"

#include <algorithm>

#include "base/say.h"
#include "game/proverka.h"

namespace {

using words::say;

constexpr int kHospitalGain = 2;
constexpr int kTopHealth = 5;
// Paying for the hospital at full health hurts: the stay leaves the player this much worse off.
constexpr int kOverdosePenalty = 10;

}  // namespace

void emergency_hospital(GameState& s, Effects& fx) {
    // Exactly the price is enough; with less, nothing changes and no message appears.
    if (s.nalichnie < kHospitalPrice) return;
    s.nalichnie -= kHospitalPrice;
    s.bookings.gospital -= kHospitalPrice;
    const int health = s.zdorovie + kHospitalGain;
    // Any health below 5 gains: 3 becomes 5, and 4 gives 6, capped to 5. At 5 the sum is 7, which
    // takes the other branch.
    if (health < kTopHealth + kHospitalGain) {
        fx.message(say("hospital", "Ваш уровень здоровья увеличился на 2 пункта"),
                   say("hospital", "Здоровье"));
        s.zdorovie = saturate<i16>(std::min(health, kTopHealth));
    } else {
        fx.message(
            say("hospital", "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому"),
            say("hospital", "Читать надо"));
        fx.message(say("hospital", "Вы только навредили себе"), say("hospital", "Здоровье"));
        // The penalty comes off the raised figure, so the net loss is 8: 5 becomes 7, then -3.
        s.zdorovie = saturate<i16>(health - kOverdosePenalty);
    }
    // Runs after either outcome, once cash and health are both settled.
    proverka(s, fx);
}
