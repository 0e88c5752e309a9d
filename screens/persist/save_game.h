// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main screen's two file procedures, called by the save/load dialog.

// Writes the game to `putsave` + ".dlr" and refreshes the info panel. When the file cannot be written it
// says so with an error box, leaves any previous file of that name as it was, and returns false. A file
// that is in place but that the disk did not confirm is a save, told with a warning.
bool kapsavegame();

// Reads the game from `putload`, rebuilds the ownership marks and the staff buttons, and refreshes the
// info panel and the exchange. A file that is not a sound save changes nothing: an error box names it
// and the first line that failed, and the result is false.
bool kaploadgame();
