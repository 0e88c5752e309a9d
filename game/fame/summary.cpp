// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fame/summary.h"

#include <cstddef>

#include "base/say.h"
#include "game/ended_season.h"
#include "game/new_game.h"

namespace {

constexpr i16 kFirstYear = 1999;
constexpr i32 kSeasonsAYear = 4;

// Counts the seasons finished before the present one: in season 3 of 2001 it is 2 x 4 + 3 - 1 =
// 10, and in the first season 0.
i32 seasons_lived(const GameState& s) {
    return (s.god - kFirstYear) * kSeasonsAYear + s.sezon - 1;
}

SeasonFigure at_end_of(const Snapshot& snap, std::int64_t amount) {
    const EndedSeason season = ended_season(snap);
    return {season.god, season.sezon, amount};
}

// Snapshot i stands at the end of the season it ended: its growth is what that season added to the net
// worth.
void rank_seasons(const Snapshots& kept, GameSummary& out) {
    // Growth needs an earlier snapshot to compare with, so the count starts at 1, and a history of
    // one snapshot or none leaves both figures at god 0.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const std::int64_t growth = kept[i].chistiikapital - kept[i - 1].chistiikapital;
        // A god of 0 marks a figure not yet set, so the first growth fills both best and worst
        // even when it is a loss. Later ones must beat it strictly, and of equal seasons the
        // earliest stays.
        if (out.luchshii.god == 0 || growth > out.luchshii.amount) out.luchshii = at_end_of(kept[i], growth);
        if (out.hudshii.god == 0 || growth < out.hudshii.amount) out.hudshii = at_end_of(kept[i], growth);
    }
}

// The first snapshot to reach the highest fortune names it.
void note_fortune(const Snapshot& snap, SeasonFigure& highest) {
    if (highest.god == 0 || snap.sostoianie > highest.amount) highest = at_end_of(snap, snap.sostoianie);
}

void add_booked(const Bookings& booked, GameSummary& out) {
    // Both directions of the exchange and the casino are added, never subtracted, so the sign of
    // each booking decides whether it counts as gain or cost.
    out.zdaniia += booked.dohod;
    out.dividendy += booked.dividendy;
    out.birja += booked.akciiprodaza + booked.akciipokupka;
    out.kazino += booked.vhod + booked.fishkikupleni + booked.fishkiobmen;
    out.procenti += booked.procenti;
    out.rostkredita += booked.rostkredita;
}

}  // namespace

GameSummary summarize(const GameState& s, const History& history, Ending how) {
    // The state at the end, with the bookings still pending, is taken as one more snapshot. It
    // stays apart from the kept ones, so the steps below must add it themselves.
    const Snapshot last = take_snapshot(s, history.pending(s));
    GameSummary out;
    out.imia = s.imia;
    out.igra = history.identity();
    out.kod = is_cheat_name(s.imia);
    out.sloznost = s.sloznost;
    out.sezoni = seasons_lived(s);
    out.vozrast = s.vozrast;
    out.ending = how;
    out.sostoianie = last.sostoianie;
    out.chistiikapital = last.chistiikapital;
    out.polozenie = s.polozenie;
    const Snapshots& kept = history.snapshots();
    for (const Snapshot& snap : kept) note_fortune(snap, out.maksimum);
    // A game ended by a season's turn ends with that season; one left by "Выход" ends in the season under
    // way, which has not ended.
    if (how != Ending::exit) {
        note_fortune(last, out.maksimum);
    } else if (out.maksimum.god == 0 || last.sostoianie > out.maksimum.amount) {
        // The snapshot's own season is used here, without the step back that at_end_of makes.
        out.maksimum = {last.god, last.sezon, last.sostoianie};
    }
    rank_seasons(kept, out);
    // Bookings are summed from the second kept snapshot on, then those of the last one: with three
    // kept, that is snapshots 1 and 2 and then last.
    for (std::size_t i = 1; i < kept.size(); ++i) add_booked(kept[i].booked, out);
    add_booked(last.booked, out);
    // Stakes still held are a standing value, not a flow, so they are added once, from the final
    // snapshot alone.
    out.birja += last.akcii;
    return out;
}

std::string ending_name(Ending how) {
    switch (how) {
        case Ending::old_age:
            return words::say("summary", "Смерть от старости");
        case Ending::health:
            return words::say("summary", "Подвело здоровье");
        case Ending::accident:
            return words::say("summary", "Несчастный случай");
        case Ending::loan_clock:
            return words::say("summary", "Банкротство");
        case Ending::win:
            return words::say("summary", "Победа");
        case Ending::exit:
            return words::say("summary", "Выход из игры");
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Any value other than 2 and 3 reads as the easy one.
std::string difficulty_name(i16 sloznost) {
    if (sloznost == 2) return words::say("summary", "Средне");
    return sloznost == 3 ? words::say("summary", "Трудно") : words::say("summary", "Легко");
}
