// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"

// The player's money and the ten companies at one moment of a game.
struct Snapshot {
    i16 god = 0;
    i16 sezon = 0;
    i32 nalichnie = 0;
    i32 bank = 0;
    i32 kredit = 0;
    i32 nedvizimost = 0;
    i32 sostoianie = 0;
    std::int64_t akcii = 0;           // the stakes held, at this season's selling prices
    std::int64_t chistiikapital = 0;  // the fortune and the stakes, less the loan
    i32 dohod = 0;
    i32 rashod = 0;
    std::int64_t dividendy = 0;
    std::array<i32, kCompanies> stoimost{};
    std::array<i32, kCompanies> pr{};
    Bookings booked;  // what the season that ended with this snapshot booked
};

// In one block, so that a season's record is a copy into room already there.
using Snapshots = std::vector<Snapshot>;

// The state as a snapshot, with what the season that ends with it booked.
Snapshot take_snapshot(const GameState& s, const Bookings& booked);

// The snapshots of the running game, the first at its start or load, then one a season.
class History {
  public:
    // A new game or a load: the history starts again from the state as it is, as a game of a new identity.
    void begin(const GameState& s);
    // A season has ended, or the game has: what was booked since the last snapshot goes with it.
    void record(const GameState& s);
    // A load that found its game's own history beside the save goes on from it, with what the season under
    // way had booked when the game was saved. The game goes on as the game `identity` names, or as a new one
    // when it names none.
    void resume(Snapshots kept, const Bookings& pending, const GameState& s, std::string identity = {});
    // What the season under way has booked so far.
    Bookings pending(const GameState& s) const { return booked_between(booked_before_, s.bookings); }
    const Snapshots& snapshots() const { return snapshots_; }
    // Grows by one at each begin or resume: what was seen of the snapshots before belongs to another game.
    std::size_t starts() const { return starts_; }
    // The running game's identity (game/game_identity.h): new at each begin, kept by a resume that names it.
    const std::string& identity() const { return identity_; }

    // Told after every new snapshot, so that the charts on screen follow the game.
    std::function<void()> on_change;

  private:
    Snapshots snapshots_;
    Bookings booked_before_;  // the state's bookings at the last snapshot
    std::size_t starts_ = 0;
    std::string identity_;
};
