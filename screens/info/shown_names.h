#pragma once

#include <string>

#include "game/history.h"
#include "game/history_fields.h"
#include "game/statement.h"

// The history's names as the player reads them: the game keeps them in Russian, in its tables and in the
// files it writes, and these say them in the player's language.
std::string shown_season_name(i16 sezon);
// "Весна 1999".
std::string shown_season_label(const Snapshot& snap);
std::string shown_caption(const HistoryField& field);
std::string shown_caption(const StatementLine& line);
