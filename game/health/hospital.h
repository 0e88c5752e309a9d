#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// "Экстренная госпитализация 100000$": two points of health for the price, and harm at full health.
void emergency_hospital(GameState& s, Effects& fx);
