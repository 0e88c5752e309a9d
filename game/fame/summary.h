// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "game/ending.h"
#include "game/game_state.h"
#include "game/history.h"

// A figure of the game and the season at whose end it stood (sezon 0: the start of the game).
struct SeasonFigure {
    i16 god = 0;
    i16 sezon = 0;
    std::int64_t amount = 0;
};

// What a game that has ended comes to, read from its state and its history.
struct GameSummary {
    std::string imia;
    std::string igra;  // the game's identity, as its history keeps it
    bool kod = false;  // played under a cheat name
    i16 sloznost = 1;
    i32 sezoni = 0;  // seasons lived since the spring of 1999
    i16 vozrast = 0;
    Ending ending = Ending::exit;
    std::int64_t sostoianie = 0;
    std::int64_t chistiikapital = 0;
    SeasonFigure maksimum;  // the highest fortune, named by the season at whose end it stood
    i16 polozenie = 0;
    // The seasons whose end left the net worth highest and lowest above their start: money moved between
    // the cash, the deposit, property and stakes is no gain and no loss. god 0 while no season ended.
    SeasonFigure luchshii;
    SeasonFigure hudshii;
    // Over the whole history: the buildings' income, the dividends, the exchange (sold less bought, and the
    // stakes still held), the casino (what came back less the entrance and the chips), the deposit's
    // interest and the loan's growth.
    std::int64_t zdaniia = 0;
    std::int64_t dividendy = 0;
    std::int64_t birja = 0;
    std::int64_t kazino = 0;
    std::int64_t procenti = 0;
    std::int64_t rostkredita = 0;
};

GameSummary summarize(const GameState& s, const History& history, Ending how);

// "Смерть от старости", "Банкротство", "Победа" and the like, as the player reads it.
std::string ending_name(Ending how);
// "Легко", "Средне" or "Трудно", as the player reads it in the summary and the hall: not the panel's words
// (`difficulty_text` in game/new_game.h, "Нормально" for the middle one), which the game has always kept apart.
std::string difficulty_name(i16 sloznost);
