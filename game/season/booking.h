#pragma once

#include <cstdint>

#include "game/game_state.h"

// The season income holds the building income and the dividends; the turn books them apart, because the
// dividends change with the market move in between.

// The dividends out of the season income: it holds the building income alone.
void minusdohod();

// The dividends back into the season income.
void plusdohod();

// The season's cash: building income less expenses, plus the dividends. Cash may go below zero.
void book_cash();

// The loan grows by five percent a season.
void grow_loan();

// The sum of the ten holdings' season dividends.
std::int64_t season_dividends(const GameState& s);
