// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history.h"

#include "game/dividends.h"
#include "game/game_identity.h"

namespace {

// The price is for one percent and `pr` counts percents, so 30 held at 2000 adds 60000. The stake
// is widened before multiplying, as the product of two 32-bit numbers may need more.
std::int64_t stakes_value(const GameState& s) {
    std::int64_t value = 0;
    for (const Company& company : s.companies) value += std::int64_t{company.pr} * company.prodazaakcii;
    return value;
}

}  // namespace

Snapshot take_snapshot(const GameState& s, const Bookings& booked) {
    const std::int64_t akcii = stakes_value(s);
    // `akcii` is 64-bit, which carries the whole net worth sum in 64 bits.
    Snapshot snap{.god = s.god,
                  .sezon = s.sezon,
                  .nalichnie = s.nalichnie,
                  .bank = s.bank,
                  .kredit = s.kredit,
                  .nedvizimost = s.nedvizimost,
                  .sostoianie = s.sostoianie,
                  .akcii = akcii,
                  .chistiikapital = s.sostoianie + akcii - s.kredit,
                  .dohod = s.dohod,
                  .rashod = s.rashod,
                  .dividendy = season_dividends(s),
                  .booked = booked};
    for (std::size_t i = 0; i < kCompanies; ++i) {
        const Company& company = s.companies.at(i);
        snap.stoimost[i] = company.stoimost;
        snap.pr[i] = company.pr;
    }
    return snap;
}

void History::begin(const GameState& s) {
    // A long life's seasons, so that a game rarely has to move its history as it grows.
    constexpr std::size_t kLongLife = 512;
    snapshots_.clear();
    snapshots_.reserve(kLongLife);
    snapshots_.push_back(take_snapshot(s, {}));
    // The opening snapshot books nothing; the first record counts from these totals.
    booked_before_ = s.bookings;
    ++starts_;
    identity_ = new_game_identity();
    // Called last, so that a listener finds the snapshot, the count and the identity all of the
    // new game.
    if (on_change) on_change();
}

void History::record(const GameState& s) {
    // The difference must be taken before the baseline moves on, or the season would book nothing.
    snapshots_.push_back(take_snapshot(s, booked_between(booked_before_, s.bookings)));
    booked_before_ = s.bookings;
    if (on_change) on_change();
}

void History::resume(Snapshots kept, const Bookings& pending, const GameState& s, std::string identity) {
    snapshots_ = std::move(kept);
    // Taking the pending part off the loaded totals gives back the baseline: 700 now with 200
    // pending makes 500, so pending() tells 200 again.
    booked_before_ = booked_between(pending, s.bookings);
    ++starts_;
    identity_ = identity.empty() ? new_game_identity() : std::move(identity);
    if (on_change) on_change();
}
