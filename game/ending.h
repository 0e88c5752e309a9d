// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a game ended: each way the rules end it, and the player's own "Выход".
enum class Ending { old_age, health, accident, loan_clock, win, exit };
