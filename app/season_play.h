// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Конец сезона" as the player sees it: the rules end the season, then its report is shown, or the
// game-over screen of a game that ended in it; once the report is closed the next season begins. Whether
// the game went on.
bool play_season();
