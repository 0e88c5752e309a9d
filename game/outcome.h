#pragma once

// What a step of the season turn leaves behind: the turn goes on, or the game has ended in it (the
// game-over screen has been shown) and the turn stops at once.
enum class Outcome { goes_on, game_over };
