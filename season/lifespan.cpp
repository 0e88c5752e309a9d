#include <array>

#include "core/game_over.h"
#include "core/module1.h"
#include "season/fate.h"
#include "ui/program.h"

namespace {

// One roll per health level; `change` 0 marks the level at which the winning face kills.
struct LifespanRoll {
    int size;
    int wins_on;
    int change;
};

// Health 5 down to -5. At 3 and -2 the drift follows its neighbours: +1 year on a 3 of five faces, and
// -2 years on a 5 of ten.
constexpr std::array<LifespanRoll, 11> kLifespanRolls{{
    {3, 2, 1},
    {5, 3, 1},
    {5, 3, 1},
    {7, 7, 1},
    {10, 1, 1},
    {20, 10, 1},
    {15, 5, -2},
    {10, 5, -2},
    {6, 3, -3},
    {3, 2, -5},
    {3, 1, 0},
}};

}  // namespace

Outcome proverkanadolgojitie() {
    GameState& s = game();
    s.kubik = 0;
    if (s.zdorovie < -5 || s.zdorovie > 5) return Outcome::goes_on;
    const LifespanRoll& level = kLifespanRolls[static_cast<std::size_t>(5 - s.zdorovie)];
    s.kubik = saturate_round<i16>(module1().random.next() * level.size);
    if (s.kubik != level.wins_on) return Outcome::goes_on;
    if (level.change == 0) {
        ui::message_box("Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли", "Смерть");
        show_game_over();
        return Outcome::game_over;
    }
    s.dolgojitie = saturate<i16>(s.dolgojitie + level.change);
    return Outcome::goes_on;
}
