// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/casino/chips.h"
#include "game/game_state.h"
#include "game/random_source.h"

// A casino visit: its own cash, the chips bought, the bets on the table and where the wheel stopped.
// The cash comes in at the entrance and goes back, with every chip changed into money, on the way out.
struct CasinoVisit {
    static constexpr std::size_t kCells = 12;
    static constexpr std::size_t kReels = 3;

    i32 nal = 0;
    ChipHoldings chips;
    i32 fishki = 0;
    i16 stavki = 0;
    std::array<i16, kCells + 1> stavka{};  // slot 0 is on the wheel but carries no cell
    i16 vipalo = 0;
    i32 vhod = 0;              // the entrance paid
    std::int64_t kupleno = 0;  // the money spent on chips
};

// What the player is told after a move, as the player reads it: nothing, or a box with its text and title.
struct CasinoNotice {
    std::string text;
    std::string title;
    explicit operator bool() const { return !text.empty(); }
};

// The visit opens with the cash brought in less the entrance, no chips and no bets; the casino's own luck
// starts afresh.
void begin_visit(CasinoVisit& v, i32 cash, i32 entrance, RandomSource& random);

// All chips held, as the counter shows them.
void count_chips(CasinoVisit& v);

// An offer the cash does not cover is ignored without a word; false then.
bool buy_chips(CasinoVisit& v, ChipUnit unit);

// The money the visit leaves with: every chip changed back, and the cash.
std::int64_t cash_out(const CasinoVisit& v);

// The visit is over: its money is the player's cash again, booked as the entrance, the chips bought and what
// came back.
void leave_casino(GameState& s, const CasinoVisit& v);

// The betting table: a bet of ten chips on a cell, and the spin that pays by the number of bets placed.
CasinoNotice place_bet(CasinoVisit& v, std::size_t cell);
CasinoNotice spin(CasinoVisit& v, RandomSource& random);

// The lohotron: one pull for five chips, three reels of three faces.
enum LohotronFace { smiling, neutral, sad };
using LohotronFaces = std::array<int, CasinoVisit::kReels>;
struct LohotronPull {
    CasinoNotice notice;
    bool pulled = false;
    LohotronFaces faces{};
};
// tusovkaloh before a pull: with one 5-chip unit or none left, larger units are broken; true when it ran.
bool tusovkaloh(CasinoVisit& v);
LohotronPull pull_lohotron(CasinoVisit& v, RandomSource& random);
