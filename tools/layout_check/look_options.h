// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// How the layout check dresses the game before it plays: a font one point larger than the desktop's, as a
// desktop set to a larger font shows the screens, and a dark palette, as a dark desktop theme gives.
struct LookOptions {
    bool larger_font = false;
    bool dark = false;
};

// Takes the leading --larger-font and --dark off the arguments.
LookOptions take_look_options(std::vector<std::string>& args);

// Applies them to the running application.
void apply_look(const LookOptions& look);
