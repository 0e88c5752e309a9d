// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the command line asks the first game of the run to be instead of a new one.
struct StartRequest {
    bool continue_last = false;  // the newest autosave
    std::string file;            // a save file, as the file system names it
};
