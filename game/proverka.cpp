// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/proverka.h"

// Derives the interest and the fortune from the current balances, overwriting both.
void proverka(GameState& s) {
    // A deposit of 50 gives 2.5, which rounds to the even 2.
    s.procenti = saturate_round<i32>(static_cast<double>(s.bank) * 5 / 100);
    // The sum is made in 64 bits, so it cannot overflow before it is held to the i32 limits.
    s.sostoianie = saturate<i32>(std::int64_t{s.nedvizimost} + s.nalichnie + s.bank);
}
