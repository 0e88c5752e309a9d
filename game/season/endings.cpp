// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/endings.h"

#include "base/say.h"
#include "game/credits.h"

namespace {

using words::say;

// Decides from the age, the lifespan and the fortune whether a season closes the game. Each test
// returns kGoesOn until its condition is met; then end_of_game shows the message and hands the
// Ending back as the Outcome. The season turn asks for old age first, then the accident, then the
// win, so a death hides a win in the same season.
constexpr i16 kFatalAge = 121;
constexpr i32 kWinningFortune = 10000000;

}  // namespace

Outcome end_of_game(Effects& fx, Ending how, const std::string& text, const std::string& title) {
    fx.message(text, title);
    return how;
}

Outcome death_of_old_age(const GameState& s, Effects& fx) {
    if (s.vozrast < s.dolgojitie) return kGoesOn;
    return end_of_game(fx, Ending::old_age, say("endings", "Вы умерли собственной смертью"),
                       say("endings", "Смерть"));
}

Outcome road_accident(const GameState& s, Effects& fx) {
    // In the season turn this matters only for a lifespan above 121, since the old-age test runs
    // first.
    if (s.vozrast != kFatalAge) return kGoesOn;
    return end_of_game(fx, Ending::accident,
                       say("endings", "В один прекрасный день вас нечайно сбила машина"),
                       say("endings", "Смерть"));
}

Outcome endgame(const GameState& s, Effects& fx) {
    if (!s.dostignuto || s.sostoianie < kWinningFortune) return kGoesOn;
    fx.message(say("endings", "Можете похлопать себя по плечу вы прошли игру до конца"),
               say("endings", "Конец"));
    return end_of_game(fx, Ending::win,
                       say("endings", "Присылайте свои пожелания по E-mail'у %1").arg(credits::kContactEmail),
                       say("endings", "Шлите"));
}
