// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/zalslavy.h"

#include <filesystem>
#include <string>

#include "base/date_text.h"
#include "base/number_text.h"
#include "base/say.h"
#include "game/fame/summary.h"
#include "game/new_game.h"
#include "game/society/ladder.h"
#include "screens/info/fame_keeper.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

// Shows the hall of fame for one difficulty at a time in a fixed grid of text fields. The
// constructor builds the grid from kColumns, and load() reads the hall into hall_ and picks the
// first difficulty to show. Each option button then calls show_table(), which refills the same
// fields from hall_ without reading the hall again. The mark on the player's own row comes from
// the ended game's record in module1().
struct Column {
    const char* name;
    const char* caption;
    int width;
    bool figure;
};

// The order must match the members of Row, because the constructor hands the fields over by index.
constexpr std::array<Column, 8> kColumns{{
    {"metka", "", 18, false},
    {"mesto", SAY_LATER("zalslavy", "№"), 28, true},
    {"imia", SAY_LATER("zalslavy", "Имя"), 170, false},
    {"sezoni", SAY_LATER("zalslavy", "Сезонов"), 70, true},
    {"konec", SAY_LATER("zalslavy", "Чем кончилась"), 160, false},
    {"sostoianie", SAY_LATER("zalslavy", "Состояние"), kFigureWidth, true},
    {"polozenie", SAY_LATER("zalslavy", "Положение"), 130, false},
    {"data", SAY_LATER("zalslavy", "Дата"), 90, false},
}};

// Each column adds its width and a gap, and the gap after the last is taken off again: eight
// columns, seven gaps.
constexpr int table_width() {
    int w = 0;
    for (const Column& c : kColumns) w += c.width + kSpacing;
    return w - kSpacing;
}

constexpr int kWidth = 2 * kMargin + table_width();
constexpr int kOptionW = 100;
constexpr int kHeadTop = kMargin + kRowHeight + kSpacing;
constexpr int kRowsTop = kHeadTop + kRowHeight;
// Leaves room for all the places, so the note and the button stay put however few games the table
// holds.
constexpr int kNoteTop = kRowsTop + static_cast<int>(kFamePlaces) * kRowHeight + kSpacing;
constexpr int kButtonsTop = kNoteTop + kRowHeight + kSpacing;
constexpr int kButtonW = 100;

// A rank without a name falls back to its number, so the cell is not left blank.
std::string ladder_name(i16 polozenie) {
    const std::string name = rank_name(polozenie);
    return name.empty() ? std::to_string(polozenie) : name;
}

// A game played under a cheat name says so beside the name.
std::string entry_name(const FameEntry& e) {
    const std::string name = shown_player_name(e.imia);
    return e.kod ? words::say("zalslavy", "%1 (чит-код)").arg(name).str() : name;
}

}  // namespace

zalslavy::zalslavy()
    : Form(kName, words::say("zalslavy", "Зал славы"), {kWidth, kButtonsTop + kButtonHeight + kMargin},
           {.beside_raiser = true}) {
    // Difficulties count from 1 and the buttons from 0: button 0 shows difficulty 1. The click
    // handler copies d, as the loop variable is gone by the time it runs.
    for (std::size_t d = 0; d < options_.size(); ++d) {
        const int x = kMargin + static_cast<int>(d) * (kOptionW + kSpacing);
        options_[d] = add<ui::OptionButton>("Option" + std::to_string(d + 1),
                                            ui::Rect{x, kMargin, kOptionW, kRowHeight}, nullptr,
                                            difficulty_name(static_cast<i16>(d + 1)));
        options_[d]->on_click = [this, d] { show_table(static_cast<i16>(d + 1)); };
    }
    int x = kMargin;
    for (const Column& c : kColumns) {
        // The mark's column has an empty caption and gets no label, but x still moves on so that
        // the later captions stand over their fields.
        if (*c.caption) {
            add<ui::Label>(std::string("lbl") + c.name,
                           ui::Rect{x, kHeadTop + kLabelDrop, c.width, kRowHeight - kLabelDrop}, nullptr,
                           words::say("zalslavy", c.caption));
        }
        x += c.width + kSpacing;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int y = kRowsTop + static_cast<int>(i) * kRowHeight;
        std::array<ui::TextField*, kColumns.size()> fields{};
        int left = kMargin;
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const Column& column = kColumns[c];
            // The row number goes into the name, as in "imia(0)", which keeps names apart between
            // rows.
            fields[c] = add<ui::TextField>(std::string(column.name) + "(" + std::to_string(i) + ")",
                                           ui::Rect{left, y, column.width, kFieldHeight}, nullptr,
                                           column.figure ? ui::fields::kFigure : ui::fields::kText);
            left += column.width + kSpacing;
        }
        rows_[i] = {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
    }
    lblnovaia = add<ui::Label>("lblnovaia",
                               ui::Rect{kMargin, kNoteTop + kLabelDrop, kWidth - 2 * kMargin, kFieldHeight},
                               nullptr, "");
    auto* cmdexit = add<ui::Button>(
        "cmdexit", ui::Rect{kWidth - kMargin - kButtonW, kButtonsTop, kButtonW, kButtonHeight}, nullptr,
        words::say("zalslavy", "Выход"));
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}

void zalslavy::load() {
    // Read anew on each load, so a game entered since the last one is in the table.
    hall_ = read_hall_of_fame();
    const auto& ended = module1().fame.ended;
    const i16 chosen = ended ? ended->summary.sloznost : game().sloznost;
    // The ended game's difficulty goes before the running game's. Anything outside 1 to 3, such as
    // the 0 of a zeroed state, becomes 1, because show_table() uses the value as an index.
    show_table(chosen >= 1 && chosen <= 3 ? chosen : 1);
}

void zalslavy::show_table(i16 sloznost) {
    options_[static_cast<std::size_t>(sloznost - 1)]->select();
    const auto table = fame_table(hall_, sloznost);
    const auto& ended = module1().fame.ended;
    // The mark needs a place in the hall and the matching difficulty; the same place in another
    // table belongs to another game.
    const bool marked = ended && ended->place && ended->summary.sloznost == sloznost;
    // Rows past the end of the table are written too, with empty texts, or games of the difficulty
    // shown before would remain. There e is null, so each use of it waits on filled.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const bool filled = i < table.size();
        const FameEntry* e = filled ? &table[i] : nullptr;
        row.metka->set_text(marked && *ended->place == i ? "►" : "");
        row.mesto->set_text(filled ? std::to_string(i + 1) : "");
        row.imia->set_text(filled ? entry_name(*e) : "");
        row.sezoni->set_text(filled ? std::to_string(e->sezoni) : "");
        row.konec->set_text(filled ? ending_name(e->ending) : "");
        row.sostoianie->set_text(filled ? base::figure_text(e->sostoianie) : "");
        row.polozenie->set_text(filled ? ladder_name(e->polozenie) : "");
        row.data->set_text(filled ? base::shown_date(e->data) : "");
    }
    std::string note = table.empty() ? words::say("zalslavy", "Здесь пока никого нет.").str() : "";
    // Replaces the note on an empty table, while the news of a damaged file below is added to
    // whatever the note says.
    if (marked) note = words::say("zalslavy", "► ваша игра: %1-е место.").arg(*ended->place + 1);
    const auto& fame = module1().fame;
    if (fame.set_aside > 0)
        note += " " + words::say("zalslavy", "Испорченный файл зала славы отложен: %1")
                          .arg(std::filesystem::path(fame.last_set_aside).filename().string())
                          .str();
    lblnovaia->set_caption(note);
}
