// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/save/save_path.h"
#include "screens/persist/save_pane.h"
#include "ui/form.h"

// The save/load dialog: one modal screen in save mode (`rezim1` -1) or load mode (`rezim2` -1) that walks
// drives and directories, builds the file's path and hands it to kapsavegame or kaploadgame.
class savegame final : public ui::Form {
  public:
    static constexpr const char* kName = "savegame";
    savegame();
    void load() override;

    // Fills `bukvi`; both buttons call it before every use of the table.
    void numew();

  private:
    void add_pane();
    void wire_lists();
    void choose(bool saving);
    std::string chosen_name(bool saving) const;
    void show_chosen();

    ui::TextField* txtsavegame;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::FileList* filesave;
    ui::DirList* Dirsave;
    ui::DriveList* disksave;
    ui::Button* cmdsave;
    ui::Button* cmdload;
    std::optional<SavePane> pane;
    LetterTable bukvi;
    // The file system's own bytes of the name last picked from the file list, which the field shows decoded.
    std::string picked;
};
