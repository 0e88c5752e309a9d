#include "game/fame/summary.h"

#include <cstddef>

#include "base/say.h"
#include "game/statement.h"

namespace {

constexpr i16 kFirstYear = 1999;
constexpr i32 kSeasonsAYear = 4;

i32 seasons_lived(const GameState& s) {
    return (s.god - kFirstYear) * kSeasonsAYear + s.sezon - 1;
}

// The season played is the one at the snapshot before; snapshot i already stands in the next.
SeasonFigure played_season(const History& history, std::size_t i, std::int64_t amount) {
    const Snapshot& before = history.snapshots()[i - 1];
    return {before.god, before.sezon, amount};
}

void rank_seasons(const History& history, GameSummary& out) {
    for (std::size_t i = 1; i < history.snapshots().size(); ++i) {
        const Statement st = statement(history, i);
        const std::int64_t growth = st.konec - st.nachalo;
        if (out.luchshii.god == 0 || growth > out.luchshii.amount)
            out.luchshii = played_season(history, i, growth);
        if (out.hudshii.god == 0 || growth < out.hudshii.amount)
            out.hudshii = played_season(history, i, growth);
    }
}

// The first season to reach the highest fortune is the one named.
void note_fortune(const Snapshot& snap, SeasonFigure& highest) {
    if (highest.god == 0 || snap.sostoianie > highest.amount)
        highest = {snap.god, snap.sezon, snap.sostoianie};
}

void add_booked(const Bookings& booked, GameSummary& out) {
    out.zdaniia += booked.dohod;
    out.dividendy += booked.dividendy;
    out.birja += booked.akciiprodaza + booked.akciipokupka;
    out.kazino += booked.vhod + booked.fishkikupleni + booked.fishkiobmen;
}

}  // namespace

GameSummary summarize(const GameState& s, const History& history, Ending how) {
    const Snapshot last = take_snapshot(s, history.pending(s));
    GameSummary out;
    out.imia = s.imia;
    out.sloznost = s.sloznost;
    out.sezoni = seasons_lived(s);
    out.vozrast = s.vozrast;
    out.ending = how;
    out.sostoianie = last.sostoianie;
    out.chistiikapital = last.chistiikapital;
    out.polozenie = s.polozenie;
    const Snapshots& kept = history.snapshots();
    for (const Snapshot& snap : kept) note_fortune(snap, out.maksimum);
    note_fortune(last, out.maksimum);
    rank_seasons(history, out);
    for (std::size_t i = 1; i < kept.size(); ++i) add_booked(kept[i].booked, out);
    add_booked(last.booked, out);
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
    return "";
}

std::string difficulty_name(i16 sloznost) {
    if (sloznost == 2) return words::say("summary", "Средне");
    return sloznost == 3 ? words::say("summary", "Трудно") : words::say("summary", "Легко");
}
