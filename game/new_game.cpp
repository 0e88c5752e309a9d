// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/new_game.h"

#include <algorithm>
#include <array>

#include "base/say.h"
#include "game/season_names.h"

// Builds the state a new game begins from and words its difficulty and player name for the screen.
// start_values makes a fresh state around the few fields carried over, and kodi may then replace
// its cash, so kodi has an effect only when it runs after start_values. The cheat names sit in one
// table that both kodi and is_cheat_name search.
std::string difficulty_text(i16 sloznost) {
    switch (sloznost) {
        case 1:
            return words::say("new_game", "Легко");
        case 2:
            return words::say("new_game", "Нормально");
        case 3:
            return words::say("new_game", "Трудно");
        default:
            return "";
    }
}

std::string shown_player_name(const std::string& kept) {
    return kept == kNamelessPlayer ? words::say("new_game", kNamelessPlayer) : kept;
}

GameState start_values(const GameState& kept) {
    // Begins from a default state, so a field neither copied nor set below has GameState's own
    // default, not its value in the game before.
    GameState s;
    s.imia = kept.imia;
    s.nachvozrast = kept.nachvozrast;
    s.sloznost = kept.sloznost;
    s.run = kept.run;

    s.vozrast = s.nachvozrast;
    s.godiposle = 4;
    s.dolgojitie = 61;
    s.normakredita = 5000;
    s.sezon = 1;
    s.god = 1999;
    // Needs sezon to be set already.
    s.vremia = season_name(s.sezon);
    for (CompanyIndex c : kAllCompanies) s.companies[c].stoimost = info(c).start_value;
    static constexpr std::array<i32, 3> kStartCash{100000, 200000, 300000};
    // Difficulty 2 takes index 1, which is 200000; a difficulty outside 1 to 3 begins with no cash
    // instead of reading outside the array.
    s.nalichnie =
        s.sloznost >= 1 && s.sloznost <= 3 ? kStartCash[static_cast<std::size_t>(s.sloznost - 1)] : 0;
    s.sostoianie = s.nalichnie;
    return s;
}

namespace {

struct CheatName {
    const char* imia;
    i32 nalichnie;
};

constexpr std::array<CheatName, 2> kCheatNames{{{"%%%", 1000000}, {"zolotoyrog", 10000000}}};

}  // namespace

void kodi(GameState& s) {
    // Only the cash changes here; sostoianie keeps its earlier figure until proverka adds it up
    // again.
    for (const CheatName& cheat : kCheatNames)
        if (s.imia == cheat.imia) s.nalichnie = cheat.nalichnie;
}

bool is_cheat_name(const std::string& imia) {
    return std::any_of(kCheatNames.begin(), kCheatNames.end(),
                       [&imia](const CheatName& cheat) { return imia == cheat.imia; });
}
