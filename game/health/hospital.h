// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// What the emergency hospital costs, as its button on the main screen says.
inline constexpr i32 kHospitalPrice = 100000;

// "Экстренная госпитализация 100000$": two points of health for the price, and harm at full health.
void emergency_hospital(GameState& s, Effects& fx);
