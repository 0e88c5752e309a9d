// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/say.h"
#include "game/die.h"
#include "game/season/endings.h"
#include "game/season/street_incidents.h"

namespace {

using words::say;

// Rolls a die for trouble in the street and applies the incident whose face came up, if there is
// one. The table row decides the branch: a positive theft takes cash and the game goes on, while
// otherwise the row is a beating that lowers health or ends the game. The message is shown before
// either takes effect.
constexpr i16 kWorstHealth = -5;

struct StreetIncident {
    i16 face;
    // Must view a whole string literal, because pizdelka passes data() on without a length.
    std::string_view text;
    std::string_view title;
    i16 health_loss;  // a beating, or 0
    i32 theft;        // a theft, or 0
};

constexpr std::array<StreetIncident, 5> kIncidents{{
    {4, SAY_LATER("street_incidents", "Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)"),
     SAY_LATER("street_incidents", "Драка"), 1, 0},
    {6, SAY_LATER("street_incidents", "Вас круто побили (Здоровье:-2)"),
     SAY_LATER("street_incidents", "Драка"), 2, 0},
    {14,
     SAY_LATER("street_incidents", "Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)"),
     SAY_LATER("street_incidents", "Украли деньги"), 0, 3000},
    {13,
     SAY_LATER("street_incidents", "Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)"),
     SAY_LATER("street_incidents", "Украли деньги"), 0, 5000},
    {9, SAY_LATER("street_incidents", "Вас ограбили (Наличные:-7000)"),
     SAY_LATER("street_incidents", "Украли деньги"), 0, 7000},
}};

// A theft never makes the cash negative, and never deepens a debt; the street's line books what was taken.
void theft(GameState& s, i32 amount) {
    // Kept so that the booking shows the real loss: a theft of 5000 from 3000 in cash leaves 0 and
    // books -3000, and a player in debt books 0.
    const i32 before = s.nalichnie;
    if (s.nalichnie >= amount) {
        s.nalichnie -= amount;
    } else if (s.nalichnie >= 0) {
        s.nalichnie = 0;
    }
    // Widened before subtracting, so the difference is taken in 64 bits.
    s.bookings.ulica += std::int64_t{s.nalichnie} - before;
}

// A beating at the bottom of health kills; a heavy one at -4 stops at the bottom.
Outcome beating(GameState& s, Effects& fx, i16 loss) {
    // Tested before the loss is applied, so a beating that brings health down to -5 is survived
    // and only the next one kills.
    if (s.zdorovie == kWorstHealth)
        return end_of_game(fx, Ending::health, say("street_incidents", "Вас подвело здоровье"),
                           say("street_incidents", "Смерть"));
    s.zdorovie = std::max(kWorstHealth, saturate<i16>(s.zdorovie - loss));
    return kGoesOn;
}

}  // namespace

Outcome pizdelka(GameState& s, RandomSource& random, Effects& fx) {
    // A higher sloznost means fewer faces, 35 at 1 and 20 at 4, so the listed faces come up more
    // often.
    s.kubikdraka = roll(random, 40 - 5 * s.sloznost);
    const auto incident = std::find_if(kIncidents.begin(), kIncidents.end(),
                                       [&](const StreetIncident& i) { return i.face == s.kubikdraka; });
    // Most faces have no row, and the season then passes without an incident.
    if (incident == kIncidents.end()) return kGoesOn;
    fx.message(say("street_incidents", incident->text.data()),
               say("street_incidents", incident->title.data()));
    if (incident->theft > 0) {
        theft(s, incident->theft);
        return kGoesOn;
    }
    return beating(s, fx, incident->health_loss);
}
