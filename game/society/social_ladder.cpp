#include "game/society/social_ladder.h"

#include <array>

#include "game/society/ladder.h"
#include "screens/module1.h"
#include "ui/number_text.h"
#include "ui/program.h"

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

void climb(GameState& s, const ClimbStep& step) {
    if (s.polozenie < step.lowest || s.polozenie > step.highest) return;
    const i16 next = static_cast<i16>(s.polozenie + 1);
    if (!holds_possessions(s, next)) {
        ui::message_box(step.refusal, "Нет");
        return;
    }
    s.polozenie = next;
    if (next == kTopRank) s.dostignuto = true;
    ui::message_box(promotion_message(next), "Повышение");
}

}  // namespace

void show_position() {
    ui::message_box(rank_name(game().polozenie), "Служебная лестница");
}

void show_credit_norm() {
    ui::message_box("Ваша норма: " + ui::number_text(game().normakredita), "Норма кредита");
}

void promotion_attempt() {
    GameState& s = game();
    if (s.polozenie == kTopRank) ui::message_box("Вы уже ДЕЛЬЦАРЬ", "Предел");
    if (s.godiposle != kElectionYears) {
        ui::message_box("Перерыв в избирательстве 4 года, вам осталось ждать: " +
                            ui::number_text(kElectionYears - s.godiposle),
                        "Ждёмс");
        return;
    }
    // Each step reads the rank afresh, so one attempt climbs at most one rank.
    for (const ClimbStep& step : kClimbSteps) climb(s, step);
    s.godiposle = 0;
}
