#pragma once

#include <cstdint>
#include <string>

#include "game/ending.h"
#include "game/game_state.h"
#include "game/history.h"

// A season of the game by its calendar and a figure of it.
struct SeasonFigure {
    i16 god = 0;
    i16 sezon = 0;
    std::int64_t amount = 0;
};

// What a game that has ended comes to, read from its state and its history.
struct GameSummary {
    std::string imia;
    i16 sloznost = 1;
    i32 sezoni = 0;  // seasons lived since the spring of 1999
    i16 vozrast = 0;
    Ending ending = Ending::exit;
    std::int64_t sostoianie = 0;
    std::int64_t chistiikapital = 0;
    SeasonFigure maksimum;  // the highest fortune, at the start of the season it names
    i16 polozenie = 0;
    // The seasons whose statement left the cash highest and lowest above its start; god 0 while none ended.
    SeasonFigure luchshii;
    SeasonFigure hudshii;
    // Over the whole history: the buildings' income, the dividends, the exchange (sold less bought, and the
    // stakes still held) and the casino (what came back less the entrance and the chips).
    std::int64_t zdaniia = 0;
    std::int64_t dividendy = 0;
    std::int64_t birja = 0;
    std::int64_t kazino = 0;
};

GameSummary summarize(const GameState& s, const History& history, Ending how);

// "Смерть от старости", "Банкротство", "Победа" and the like, as the player reads it.
std::string ending_name(Ending how);
// "Легко", "Средне" or "Трудно", as the player reads it.
std::string difficulty_name(i16 sloznost);
