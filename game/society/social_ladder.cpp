// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/society/social_ladder.h"

#include <array>

#include "base/number_text.h"
#include "base/say.h"
#include "game/society/ladder.h"

namespace {

using words::say;

// Shows the player's rank and credit norm and handles the attempt to rise a rank. An attempt must
// wait until godiposle stands at four; it then runs through the climbing steps, where the one
// serving the current rank either promotes or refuses. Either way the wait starts again.
constexpr i16 kElectionYears = 4;

// The climbing steps from the top of the ladder down: the ranks a step serves and its refusal.
struct ClimbStep {
    // Both ends of the range are included.
    i16 lowest;
    i16 highest;
    const char* refusal;
};

// The order from the top down matters: going upwards, a player raised from 1 to 2 would match the
// next step as well and could climb twice in one attempt.
const std::array<ClimbStep, 3> kClimbSteps{{
    {4, 4, SAY_LATER("social_ladder", "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок")},
    {2, 3, SAY_LATER("social_ladder", "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт")},
    {0, 1, SAY_LATER("social_ladder", "Нужно купить мотоцикл, машину и квартиру")},
}};

void climb(GameState& s, Effects& fx, const ClimbStep& step) {
    if (s.polozenie < step.lowest || s.polozenie > step.highest) return;
    const i16 next = static_cast<i16>(s.polozenie + 1);
    // The test is on the rank above, so a player at 2 needs what rank 3 needs, five possessions.
    if (!holds_possessions(s, next)) {
        fx.message(say("social_ladder", step.refusal), say("social_ladder", "Нет"));
        return;
    }
    s.polozenie = next;
    // Set here and not cleared on a later fall, so endgame can still grant the win after the
    // season check has lowered the rank.
    if (next == kTopRank) s.dostignuto = true;
    fx.message(promotion_message(next), say("social_ladder", "Повышение"));
}

}  // namespace

void show_position(const GameState& s, Effects& fx) {
    fx.message(rank_name(s.polozenie), say("social_ladder", "Служебная лестница"));
}

void show_credit_norm(const GameState& s, Effects& fx) {
    fx.message(say("social_ladder", "Ваша норма: %1").arg(base::figure_text(s.normakredita)),
               say("social_ladder", "Норма кредита"));
}

void promotion_attempt(GameState& s, Effects& fx) {
    if (s.polozenie == kTopRank)
        fx.message(say("social_ladder", "Вы уже ДЕЛЬЦАРЬ"), say("social_ladder", "Предел"));
    // With godiposle at 1 the message gives 3 years to wait, and the count is left as it is.
    if (s.godiposle != kElectionYears) {
        fx.message(say("social_ladder", "Перерыв в избирательстве 4 года, вам осталось ждать: %n", nullptr,
                       kElectionYears - s.godiposle),
                   say("social_ladder", "Ждёмс"));
        return;
    }
    // Each step reads the rank afresh, so one attempt climbs at most one rank.
    for (const ClimbStep& step : kClimbSteps) climb(s, fx, step);
    // A refused attempt also uses up the wait, so the player should own the possessions before
    // trying.
    s.godiposle = 0;
}
