// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/season/report.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/number_text.h"
#include "base/say.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

using namespace ui::metrics;

// Wide enough for the longest line a season can bring, the airport's accident news.
constexpr int kWidth = 760;
constexpr int kLineHeight = 20;
constexpr int kOkWidth = 100;
constexpr int kLinesTop = kMargin + kRowHeight + kSpacing;

// Below the news the season's money, two lines a row, each its caption and its figure.
constexpr int kFrameTop = 22;  // room for the frame's caption
constexpr int kMoneyColumns = 2;
// Four margins go: two outside the frame and two inside it. The gap between the two columns goes
// as well.
constexpr int kMoneyColumnW = (kWidth - 4 * kMargin - kSpacing) / kMoneyColumns;
constexpr int kMoneyLabelW = kMoneyColumnW - kSpacing - kFigureWidth;

// Lines count from 0, so this is also the top of line number `lines`: the constructor places line
// i at lines_bottom(i).
int lines_bottom(int lines) {
    return kLinesTop + lines * kLineHeight;
}

// Rounds up, so an odd last line still gets a row: 5 lines give (5 + 1) / 2 = 3 rows, none give 0.
int money_rows(std::size_t lines) {
    return static_cast<int>((lines + kMoneyColumns - 1) / kMoneyColumns);
}

ui::Rect money_place(int lines, int rows) {
    return {kMargin, lines_bottom(lines) + kSpacing, kWidth - 2 * kMargin,
            kFrameTop + rows * kRowHeight + kSpacing};
}

// The lines read down the first column, then down the second, as the statement reads.
ui::Rect money_slot(std::size_t index, int rows) {
    // With 5 lines in 3 rows, index 3 lands in column 1, row 0. Rows must not be 0; show_money
    // asks for a slot only when there is a line to place.
    const int column = static_cast<int>(index) / rows;
    const int row = static_cast<int>(index) % rows;
    return {kMargin + column * (kMoneyColumnW + kSpacing), kFrameTop + row * kRowHeight, kMoneyColumnW,
            kFieldHeight};
}

int money_bottom(int lines, int rows) {
    const ui::Rect money = money_place(lines, rows);
    return money.y + money.h;
}

ui::Rect button_place(int lines, int rows) {
    return {kWidth - kMargin - kOkWidth, money_bottom(lines, rows) + kSpacing, kOkWidth, kButtonHeight};
}

ui::Size report_size(int lines, int rows) {
    return {kWidth, money_bottom(lines, rows) + kSpacing + kButtonHeight + kMargin};
}

// The names of a control array's elements: the report is built anew every season, its names only once.
std::vector<std::string> element_names(const char* array, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(ui::array_element(array, static_cast<int>(i)));
    return names;
}

const std::string& line_name(std::size_t index) {
    // Built on the first call and kept, so the returned reference stays valid. The index is not
    // checked and must be below kMostLines.
    static const auto names = element_names("t", et::kMostLines);
    return names[index];
}

const std::string& money_caption_name(std::size_t index) {
    static const auto names = element_names("lbldengi", kMostMoneyLines);
    return names[index];
}

const std::string& money_figure_name(std::size_t index) {
    static const auto names = element_names("txtdengi", kMostMoneyLines);
    return names[index];
}

}  // namespace

// Lays the form out for seven lines and one money row, the values held_ and money_rows_ start
// with; write_line and show_money resize it later.
et::et()
    : Form(kName, words::say("report", "Итоги сезона:"), report_size(kLaidOutLines, 1),
           {.task_bar_entry = false, .window_outlives_instance = true, .beside_raiser = true}) {
    heading_ = add<ui::Label>("lblitogi", ui::Rect{kMargin, kMargin, kWidth - 2 * kMargin, kRowHeight},
                              nullptr, caption());
    // Every line a season can bring is made now, each in its final place; those past the seventh
    // stay hidden until hold_lines shows them.
    for (int i = 0; i < kMostLines; ++i) {
        const ui::Rect place{kMargin, lines_bottom(i), kWidth - 2 * kMargin, kLineHeight};
        lines_[static_cast<std::size_t>(i)] =
            add<ui::TextField>(line_name(static_cast<std::size_t>(i)), place, nullptr, ui::fields::kText);
        if (i >= kLaidOutLines) lines_[static_cast<std::size_t>(i)]->set_visible(false);
    }
    add_money();
    cmdok_ = add<ui::Button>("cmdok", button_place(kLaidOutLines, money_rows_), nullptr, "OK");
    cmdok_->on_click = [this] { hide(); };
    set_default_button(cmdok_);
}

void et::set_season(const std::string& season, i16 year) {
    heading_->set_caption(
        words::say("report", "Итоги сезона: %1 %2").arg(season).arg(base::number_text(year)));
}

void et::write_line(int index, std::string text) {
    if (index < 0 || index >= kMostLines) return;
    lines_[static_cast<std::size_t>(index)]->set_text(std::move(text));
    if (index >= held_) hold_lines(index + 1);
}

void et::add_money() {
    money_ = add<ui::Frame>("frmdengi", money_place(held_, money_rows_), nullptr,
                            words::say("report", "Деньги за сезон"));
    for (std::size_t i = 0; i < money_lines_.size(); ++i) {
        // Bound by reference, so the two new controls are stored in money_lines_; their empty
        // places are filled in by show_money.
        auto& [caption, figure] = money_lines_[i];
        caption = add<ui::Label>(money_caption_name(i), ui::Rect{}, money_, "");
        figure = add<ui::TextField>(money_figure_name(i), ui::Rect{}, money_, ui::fields::kFigure);
        caption->set_visible(false);
        figure->set_visible(false);
    }
}

void et::show_money(const std::vector<MoneyLine>& lines) {
    const std::size_t count = std::min(lines.size(), money_lines_.size());
    // Set before the loop, since money_slot splits the columns by it, and before
    // place_below_lines, which sizes the frame by it.
    money_rows_ = money_rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto [caption, figure] = money_lines_[i];
        const ui::Rect slot = money_slot(i, money_rows_);
        // Lowered by kLabelDrop and shortened by as much, so the caption still ends at the slot's
        // bottom.
        caption->set_rect({slot.x, slot.y + kLabelDrop, kMoneyLabelW, slot.h - kLabelDrop});
        figure->set_rect({slot.x + kMoneyLabelW + kSpacing, slot.y, kFigureWidth, slot.h});
        caption->set_caption(lines[i].caption);
        figure->set_number(lines[i].amount);
        figure->set_accessible_name(lines[i].caption);
        caption->set_visible(true);
        figure->set_visible(true);
    }
    place_below_lines();
}

// Expects count above held_, as write_line ensures; the report only grows, it never takes lines
// away.
void et::hold_lines(int count) {
    for (int i = held_; i < count; ++i) lines_[static_cast<std::size_t>(i)]->set_visible(true);
    held_ = count;
    place_below_lines();
}

// Has to run after held_ or money_rows_ changes: the frame, the button and the form's size all
// follow from these two.
void et::place_below_lines() {
    money_->set_rect(money_place(held_, money_rows_));
    cmdok_->set_rect(button_place(held_, money_rows_));
    set_size(report_size(held_, money_rows_));
}

bool show_season_report(SeasonReport report) {
    // Holding a shared pointer keeps the form alive through the modal run and the discard after
    // it.
    const std::shared_ptr<ui::Form> shown = ui::screen<et>().shared_from_this();
    auto& screen = static_cast<et&>(*shown);
    screen.set_season(report.season, report.year);
    for (std::size_t i = 0; i < report.lines.size(); ++i)
        screen.write_line(static_cast<int>(i), std::move(report.lines[i]));
    screen.show_money(season_money(history(), game()));
    shown->show_modal();
    shown->discard();
    return !ui::Program::current().ended();
}
