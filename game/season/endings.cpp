#include "game/season/endings.h"

#include "game/credits.h"

namespace {

constexpr i16 kFatalAge = 121;
constexpr i32 kWinningFortune = 10000000;

}  // namespace

Outcome end_of_game(Effects& fx, Ending how, const std::string& text, const std::string& title) {
    fx.message(text, title);
    fx.game_over(how);
    return Outcome::game_over;
}

Outcome death_of_old_age(const GameState& s, Effects& fx) {
    if (s.vozrast < s.dolgojitie) return Outcome::goes_on;
    return end_of_game(fx, Ending::old_age, "Вы умерли собственной смертью", "Смерть");
}

Outcome road_accident(const GameState& s, Effects& fx) {
    if (s.vozrast != kFatalAge) return Outcome::goes_on;
    return end_of_game(fx, Ending::accident, "В один прекрасный день вас нечайно сбила машина", "Смерть");
}

Outcome endgame(const GameState& s, Effects& fx) {
    if (!s.dostignuto || s.sostoianie < kWinningFortune) return Outcome::goes_on;
    fx.message("Можете похлопать себя по плечу вы прошли игру до конца", "Конец");
    return end_of_game(fx, Ending::win,
                       std::string("Присылайте свои пожелания по E-mail'у ") + credits::kContactEmail,
                       "Шлите");
}
