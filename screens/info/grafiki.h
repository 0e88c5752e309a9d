// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "game/statement.h"
#include "ui/chart.h"
#include "ui/form.h"

// The charts screen beside the game: the money and the exchange over the seasons, and each season's
// statement. It follows the history while it is open.
class grafiki final : public ui::Form {
  public:
    static constexpr const char* kName = "grafiki";
    grafiki();
    void load() override;
    // Redraws from the running game's history; the statement stays on its season unless that was the last.
    void refresh();

  private:
    struct ShownLine {
        const StatementLine* line;
        ui::Label* label;
        ui::TextField* field;
    };
    struct ShownPart {
        int column;  // 0 on the left, 1 on the right
        ui::Frame* frame;
        std::vector<ShownLine> lines;
    };

    void on_resize() override;
    void lay_out(ui::Size size);
    void lay_out_statement(ui::Size size);
    void build_statement();
    std::vector<ShownLine> build_lines(ui::Control* frame, const std::vector<const StatementLine*>& lines);
    void show_page(int page);
    void show_statement();
    void describe_part(const ShownPart& part);
    void step_season(int step);
    void save_table();
    void hint_on(ui::Control* control, std::string text);

    ui::OptionButton* optdengi;
    ui::OptionButton* optbirja;
    ui::OptionButton* optitogi;
    ui::Chart* chdengi;
    ui::Chart* chbirja;
    ui::CheckBox* chkmoi;
    ui::Label* lblsezon;
    ui::Button* cmdprev;
    ui::Button* cmdnext;
    ui::Button* cmdsave;
    ui::Button* cmdexit;
    ui::TextField* txthelp_;
    std::vector<ui::Control*> statement_controls_;
    std::vector<ShownPart> statement_parts_;
    std::size_t chosen_ = 0;          // the snapshot that ends the season shown; 0 while no season has ended
    std::size_t followed_ = 0;        // the number of snapshots when the screen last looked
    std::size_t followed_start_ = 0;  // the history's start it looked at
};

// Opens the charts screen, or brings it to the front.
void open_grafiki();

// Brings the charts screen, when it is open, up to date with the history.
void follow_history();
