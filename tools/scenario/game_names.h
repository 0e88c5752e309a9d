// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The games a script has played, by their identities, in the order they began. In a string, "%GAME%"
// stands for the identity of the game being played (the name of its autosaves' folder) and "%AUTOSAVE%"
// for the path of that game's newest autosave; "%GAME1%", "%AUTOSAVE1%", "%GAME2%", ... for the first,
// second, ... game of the script. So a script names autosaves without their season's words, which are
// the player's language's.
class PlayedGames {
  public:
    void note(const std::string& identity);
    std::string with_games(std::string text, const std::string& current) const;

  private:
    // The identity a placeholder's number names: the current game's without one, nothing for no number.
    std::optional<std::string> identity_of(std::string_view number, const std::string& current) const;

    std::vector<std::string> identities_;
};

}  // namespace scenario
