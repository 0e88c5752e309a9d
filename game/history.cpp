#include "game/history.h"

#include "game/dividends.h"

Snapshot take_snapshot(const GameState& s, const SeasonBookings& booked) {
    Snapshot snap{.god = s.god,
                  .sezon = s.sezon,
                  .nalichnie = s.nalichnie,
                  .bank = s.bank,
                  .kredit = s.kredit,
                  .nedvizimost = s.nedvizimost,
                  .sostoianie = s.sostoianie,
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
    if (on_change) on_change();
}

void History::record(const GameState& s, const SeasonBookings& booked) {
    snapshots_.push_back(take_snapshot(s, booked));
    if (on_change) on_change();
}

void History::resume(Snapshots kept) {
    snapshots_ = std::move(kept);
    if (on_change) on_change();
}
