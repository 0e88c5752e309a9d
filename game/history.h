#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/game_state.h"

// What one season's turn booked beside the player's own deals: the cash lines, then the deposit's interest
// and the loan's growth, which move no cash. All zero for the first snapshot of a game.
struct SeasonBookings {
    std::int64_t dohod = 0;          // the buildings' income
    std::int64_t dividendy = 0;      // the dividends of the stakes held
    std::int64_t rashod = 0;         // upkeep and wages, negative
    std::int64_t proisshestvia = 0;  // what accidents and the street took or paid back
    std::int64_t procenti = 0;       // interest credited to the deposit
    std::int64_t rostkredita = 0;    // the loan's growth
};

// The player's money and the ten companies at one moment of a game.
struct Snapshot {
    i16 god = 0;
    i16 sezon = 0;
    i32 nalichnie = 0;
    i32 bank = 0;
    i32 kredit = 0;
    i32 nedvizimost = 0;
    i32 sostoianie = 0;
    i32 dohod = 0;
    i32 rashod = 0;
    std::int64_t dividendy = 0;
    std::array<i32, kCompanies> stoimost{};
    std::array<i32, kCompanies> pr{};
    SeasonBookings booked;  // the season that ended with this snapshot
};

Snapshot take_snapshot(const GameState& s, const SeasonBookings& booked);

// In one block, so that a season's record is a copy into room already there.
using Snapshots = std::vector<Snapshot>;

// The snapshots of the running game, the first at its start or load, then one a season.
class History {
  public:
    // A new game or a load: the history starts again from the state as it is.
    void begin(const GameState& s);
    void record(const GameState& s, const SeasonBookings& booked);
    // A load that found its game's own history beside the save goes on from it.
    void resume(Snapshots kept);
    const Snapshots& snapshots() const { return snapshots_; }

    // Told after every new snapshot, so that the charts on screen follow the game.
    std::function<void()> on_change;

  private:
    Snapshots snapshots_;
};
