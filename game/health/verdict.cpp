// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/health/verdict.h"

#include <array>
#include <cstddef>

#include "base/number_text.h"
#include "base/say.h"

namespace {

// The level of the table's first entry. A level's row is its distance from here, so this and the
// table's order must change together: -5 is row 0, 0 is row 5 and 5 is row 10.
constexpr i16 kLowest = -5;

// From the lowest level up.
const std::array<const char*, 11> kVerdicts{{
    SAY_LATER("verdict",
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (-5) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (-4) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, "),
    SAY_LATER("verdict",
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, "),
    SAY_LATER("verdict", "Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, "),
    SAY_LATER("verdict",
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, "),
}};

}  // namespace

std::string verdict_line(i16 zdorovie) {
    const int row = zdorovie - kLowest;
    // The negative test comes first, because a negative row cast to an unsigned size would turn
    // into a huge number. Level -6 gives row -1 and level 6 gives row 11; both return an empty
    // line.
    if (row < 0 || static_cast<std::size_t>(row) >= kVerdicts.size()) return "";
    // The lookup happens at each call, under the same "verdict" name the table's texts are marked
    // with.
    return words::say("verdict", kVerdicts[static_cast<std::size_t>(row)]);
}

// Unlike verdict_line, this gives a line for any number, with no range of its own.
std::string lifespan_line(i16 dolgojitie) {
    return words::say("verdict", "что Вы больше %1 не проживёте").arg(base::number_text(dolgojitie));
}
