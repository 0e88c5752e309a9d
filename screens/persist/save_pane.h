// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "ui/controls.h"

// The pane of the save/load dialog beside its lists: the game in the file the dialog's fields name, read
// without loading it. It tells a file that is not a save, and a name that is not in the folder shown,
// before the player presses the button.
class SavePane {
  public:
    struct Row {
        const char* name;
        const char* caption;  // said in the context "save_pane"
        bool figure;
    };
    // The pane's figures, one field each, top to bottom.
    static const std::array<Row, 7> kRows;

    // The dialog lays the pane out: a field for each row, and the label that tells what is wrong.
    SavePane(const std::array<ui::TextField*, 7>& fields, ui::Label* lblfail)
        : fields_(fields), lblfail_(lblfail) {}

    // The file `name` in `folder`; in save mode the file that the save would replace.
    void show_file(const std::string& folder, const std::string& name, bool saving);

  private:
    std::array<ui::TextField*, 7> fields_;
    ui::Label* lblfail_;
};
