#include "game/society/social_ladder.h"

#include <array>

#include "game/society/ladder.h"
#include "ui/number_text.h"

namespace {

constexpr i16 kElectionYears = 4;

// The climbing steps from the top of the ladder down: the ranks a step serves and its refusal.
struct ClimbStep {
    i16 lowest;
    i16 highest;
    const char* refusal;
};

const std::array<ClimbStep, 3> kClimbSteps{{
    {4, 4, "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок"},
    {2, 3, "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"},
    {0, 1, "Нужно купить мотоцикл, машину и квартиру"},
}};

void climb(GameState& s, Effects& fx, const ClimbStep& step) {
    if (s.polozenie < step.lowest || s.polozenie > step.highest) return;
    const i16 next = static_cast<i16>(s.polozenie + 1);
    if (!holds_possessions(s, next)) {
        fx.message(step.refusal, "Нет");
        return;
    }
    s.polozenie = next;
    if (next == kTopRank) s.dostignuto = true;
    fx.message(promotion_message(next), "Повышение");
}

}  // namespace

void show_position(const GameState& s, Effects& fx) {
    fx.message(rank_name(s.polozenie), "Служебная лестница");
}

void show_credit_norm(const GameState& s, Effects& fx) {
    fx.message("Ваша норма: " + ui::number_text(s.normakredita), "Норма кредита");
}

void promotion_attempt(GameState& s, Effects& fx) {
    if (s.polozenie == kTopRank) fx.message("Вы уже ДЕЛЬЦАРЬ", "Предел");
    if (s.godiposle != kElectionYears) {
        fx.message("Перерыв в избирательстве 4 года, вам осталось ждать: " +
                       ui::number_text(kElectionYears - s.godiposle),
                   "Ждёмс");
        return;
    }
    // Each step reads the rank afresh, so one attempt climbs at most one rank.
    for (const ClimbStep& step : kClimbSteps) climb(s, fx, step);
    s.godiposle = 0;
}
