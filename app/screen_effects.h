// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"

// The rules' effects as the player sees them: the one place that turns them into controls of the screens.
Effects& screen_effects();
