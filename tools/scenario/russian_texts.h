// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/scenario/script.h"
#include "ui/automation.h"

namespace scenario {

// What a walk through the game in another language finds still in Russian: every text with a Cyrillic
// letter that a shown screen or a box holds, once each (once for all the elements of a control array), with
// the script line where it was first seen. What the script typed itself (a player's name, a file's), the
// players' names in the fields that show them (typed, or read from a saved game or the hall of fame) and the
// names of the player's own files are his, not the game's, and are left out.
class RussianTexts {
  public:
    // The texts the script gives the game: they may be Russian in any language.
    void begin_script(const Script& script);
    void look_at_screens(ui::PlayerSide& player, const std::string& where);
    // A message box, or an input box with its default answer as `answer`.
    void look_at_box(const std::string& kind, const std::string& text, const std::string& title,
                     const std::string& answer, const std::string& where);

    bool empty() const { return found_.empty(); }
    // A line for each text found, then their number.
    void report(std::ostream& out) const;

  private:
    void look_at(const std::string& subject, const std::string& text, const std::string& where);
    void look_at_control(ui::PlayerSide& player, ui::Control& control, const std::string& where);

    std::vector<std::string> typed_;
    struct Sighting {
        std::string subject;  // "FORM CONTROL what", as first seen
        std::string where;
    };
    std::map<std::string, Sighting> found_;  // by the subject without an element's index, and the text
};

// Whether the text holds a Cyrillic letter.
bool has_cyrillic(const std::string& text);

}  // namespace scenario
