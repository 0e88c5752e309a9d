// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/dividends.h"
#include "game/game_state.h"

// The season income holds the building income and the dividends; the turn books them apart, because the
// dividends change with the market move in between.

// The dividends out of the season income: it holds the building income alone.
void minusdohod(GameState& s);

// The dividends back into the season income.
void plusdohod(GameState& s);

// The season's cash: building income less expenses, plus the dividends. Cash may go below zero.
void book_cash(GameState& s);

// The loan grows by five percent a season.
void grow_loan(GameState& s);
