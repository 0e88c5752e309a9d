// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/long_history.h"

#include "screens/module1.h"

// Computes these figures from the season number alone, so runs repeat: season 1 has cash 7919 -
// 50000 = -42081. Numbers above 20505 overflow a 32-bit int.
GameState drifting_season(int i) {
    GameState s;
    s.nalichnie = (i * 7919) % 200000 - 50000;
    s.sostoianie = s.nalichnie + i;
    for (Company& company : s.companies) company.stoimost = 1000000 + (i * 104729) % 900000;
    return s;
}

void long_history(int seasons) {
    history().begin(drifting_season(0));
    for (int i = 1; i <= seasons; ++i) history().record(drifting_season(i));
}
