// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "app/start_request.h"

// The game's own options: "--help" and "--version" answer on the terminal, "--lang" with a code it knows is
// taken (the language is chosen before, see app/language.h), "--continue" or one save file
// go into `start`, anything else unknown is refused; Qt's own options ("-platform", "-style", ...) are
// left for Qt. The exit status when the program is to end with the answer, nothing when the game is to
// start.
std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::ostream& out, std::ostream& err, StartRequest& start);
