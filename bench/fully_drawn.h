// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Handles every event until none is left: the paints a first paint set off (a chart scene's, a layout's),
// the window manager's answers and the updates they ask for. What is on the screen then is all of it.
void settle_until_drawn();
