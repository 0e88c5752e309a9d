// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main screen's way into the three trading screens, each beside it and not modal.
void open_buyshell();
void open_birja();
void open_bankir();
