// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The whole help of the game, in the order a new player needs it.
std::string help_text();
