#include "game/season/endings.h"

#include "app/game_over.h"
#include "game/credits.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

constexpr i16 kFatalAge = 121;
constexpr i32 kWinningFortune = 10000000;

}  // namespace

Outcome end_of_game(const std::string& text, const std::string& title) {
    ui::message_box(text, title);
    show_game_over();
    return Outcome::game_over;
}

Outcome death_of_old_age() {
    const GameState& s = game();
    if (s.vozrast < s.dolgojitie) return Outcome::goes_on;
    return end_of_game("Вы умерли собственной смертью", "Смерть");
}

Outcome road_accident() {
    if (game().vozrast != kFatalAge) return Outcome::goes_on;
    return end_of_game("В один прекрасный день вас нечайно сбила машина", "Смерть");
}

Outcome endgame() {
    const GameState& s = game();
    if (!s.dostignuto || s.sostoianie < kWinningFortune) return Outcome::goes_on;
    ui::message_box("Можете похлопать себя по плечу вы прошли игру до конца", "Конец");
    return end_of_game(std::string("Присылайте свои пожелания по E-mail'у ") + credits::kContactEmail,
                       "Шлите");
}
