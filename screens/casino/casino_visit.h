// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Казино": a visit with its own cash and chips; the cash becomes the player's again on the way out.
void casino_visit();
