// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/society/ladder.h"

#include <array>
#include <cstddef>

#include "base/say.h"

namespace {

// Keeps the table of ranks and answers questions about a rank by its number, which is its index in
// the table. All lookups go through find_rank, so a number outside the table yields an empty text
// or false instead of a bad read. Possessions count from the first one on, so their order in the
// state decides what a rank requires.
struct Rank {
    const char* name;
    const char* promotion;
    std::size_t possessions_needed;  // the first N possessions in their fixed order
};

const std::array<Rank, 6> kLadder{{
    {SAY_LATER("ladder", "Обычный человек"), "", 0},
    {SAY_LATER("ladder", "Барыга"), SAY_LATER("ladder", "Теперь вы барыга"), 3},
    {SAY_LATER("ladder", "Валютчик"), SAY_LATER("ladder", "Теперь вы валютчик"), 3},
    {SAY_LATER("ladder", "Перекупщик"), SAY_LATER("ladder", "Теперь вы перекупщик"), 5},
    {SAY_LATER("ladder", "Предприниматель"), SAY_LATER("ladder", "Теперь вы предприниматель"), 5},
    {SAY_LATER("ladder", "Дельцарь"), SAY_LATER("ladder", "Теперь вы ДЕЛЬЦАРЬ"), 6},
}};

// A rank read from a loaded file may lie outside the ladder; it then names no row.
const Rank* find_rank(i16 polozenie) {
    // The sign is tested first, since a negative rank cast to size_t would become a huge index.
    if (polozenie < 0 || static_cast<std::size_t>(polozenie) >= kLadder.size()) return nullptr;
    return &kLadder[static_cast<std::size_t>(polozenie)];
}

}  // namespace

std::string rank_name(i16 polozenie) {
    const Rank* rank = find_rank(polozenie);
    return rank ? words::say("ladder", rank->name) : std::string();
}

std::string promotion_message(i16 polozenie) {
    const Rank* rank = find_rank(polozenie);
    // Rank 0 has an empty promotion text, which is caught here before any translation lookup.
    return rank && *rank->promotion ? words::say("ladder", rank->promotion) : std::string();
}

bool holds_possessions(const GameState& s, i16 polozenie) {
    const Rank* rank = find_rank(polozenie);
    if (!rank) return false;
    // Rank 3 checks possessions 0 to 4; rank 0 checks none and is held by anyone.
    for (std::size_t i = 0; i < rank->possessions_needed; ++i)
        if (s.possessions.at(i).flag != -1) return false;
    return true;
}
