// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/itogiigri.h"

#include <array>
#include <string>

#include "base/number_text.h"
#include "base/say.h"
#include "game/ended_season.h"
#include "game/fame/summary.h"
#include "game/new_game.h"
#include "game/society/ladder.h"
#include "screens/info/fame_keeper.h"
#include "screens/info/grafiki.h"
#include "screens/info/zalslavy.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

using namespace ui::metrics;

// Shows the summary of the ended game in two columns of captioned fields, with a note on the hall
// of fame and a row of buttons below. The constructor builds the fields from kRowsShown, and
// load() fills them from the record in module1().fame.ended. The note and the button that enters
// the game depend on that same record, so show_fame() reads it afresh after the game is entered.
constexpr int kLabelW = 190;
constexpr int kFieldW = 200;
constexpr int kColumnW = kLabelW + kSpacing + kFieldW;
constexpr int kColumnGap = 3 * kSpacing;
constexpr int kWidth = 2 * kMargin + 2 * kColumnW + kColumnGap;
// Rows in a column: the 17 entries fill nine places on the left and eight on the right.
constexpr int kRows = 9;
constexpr int kNoteTop = kMargin + kRows * kRowHeight + kSpacing;
constexpr int kNoteH = 34;
constexpr int kButtonsTop = kNoteTop + kNoteH + kSpacing;
constexpr int kButtonW = 150;

// The name needs a three-letter prefix, which the constructor cuts off to name the label. The
// caption is kept untranslated and put into the player's language when the label is made.
struct Row {
    const char* name;
    const char* caption;
    bool figure;
};

// The order here is the order of shown_texts(): the two are matched by index alone, so a row added
// or moved here must be added or moved there.
constexpr std::array<Row, 17> kRowsShown{{
    {"txtimia", SAY_LATER("itogiigri", "Имя"), false},
    {"txtsloznost", SAY_LATER("itogiigri", "Сложность"), false},
    {"txtsezoni", SAY_LATER("itogiigri", "Прожито сезонов"), true},
    {"txtvozrast", SAY_LATER("itogiigri", "Возраст"), true},
    {"txtkonec", SAY_LATER("itogiigri", "Чем кончилась игра"), false},
    {"txtpolozenie", SAY_LATER("itogiigri", "Положение в обществе"), false},
    {"txtsostoianie", SAY_LATER("itogiigri", "Состояние в конце"), true},
    {"txtkapital", SAY_LATER("itogiigri", "Чистый капитал"), true},
    {"txtmaksimum", SAY_LATER("itogiigri", "Наибольшее состояние"), false},
    {"txtluchshii", SAY_LATER("itogiigri", "Лучший сезон"), false},
    {"txthudshii", SAY_LATER("itogiigri", "Худший сезон"), false},
    {"txtzdaniia", SAY_LATER("itogiigri", "Принесла недвижимость"), true},
    {"txtdividendy", SAY_LATER("itogiigri", "Принесли дивиденды"), true},
    {"txtbirja", SAY_LATER("itogiigri", "Принесла биржа"), true},
    {"txtkazino", SAY_LATER("itogiigri", "Принесло казино"), true},
    {"txtprocenti", SAY_LATER("itogiigri", "Принесли проценты"), true},
    {"txtrostkredita", SAY_LATER("itogiigri", "Стоил рост кредита"), true},
}};

std::string when(const SeasonFigure& f) {
    return base::figure_text(f.amount) + " (" + shown_ended_season({f.god, f.sezon}) + ")";
}

// A year of 0 means that no season was recorded, so there is no amount or date to show.
std::string season_or_none(const SeasonFigure& f) {
    return f.god == 0 ? words::say("itogiigri", "ни один сезон не кончился").str() : when(f);
}

// The array takes its size from kRowsShown, but a text left out would still compile and leave the
// last fields empty. A rank without a name is shown as its number.
std::array<std::string, kRowsShown.size()> shown_texts(const GameSummary& g) {
    const std::string rank = rank_name(g.polozenie);
    return {shown_player_name(g.imia),
            difficulty_name(g.sloznost),
            std::to_string(g.sezoni),
            std::to_string(g.vozrast),
            ending_name(g.ending),
            rank.empty() ? std::to_string(g.polozenie) : rank,
            base::figure_text(g.sostoianie),
            base::figure_text(g.chistiikapital),
            when(g.maksimum),
            season_or_none(g.luchshii),
            season_or_none(g.hudshii),
            base::figure_text(g.zdaniia),
            base::figure_text(g.dividendy),
            base::figure_text(g.birja),
            base::figure_text(g.kazino),
            base::figure_text(g.procenti),
            base::figure_text(g.rostkredita)};
}

// The order of the tests matters. A game not yet entered is answered first, whatever else the
// record holds. Without a place, a write failure is told before the plain case of ten richer
// games; with a place, the failure is added to the good news.
std::string fame_note(const EndedGame& ended) {
    if (!ended.entered)
        return words::say("itogiigri",
                          "Игра оставлена по «Выходу»: в зал славы она войдёт, только если вы её внесёте.");
    if (!ended.place && !ended.write_failure.empty())
        return words::say("itogiigri", "Игру не удалось внести в зал славы: %1.").arg(ended.write_failure);
    if (!ended.place)
        return words::say("itogiigri", "В зал славы игра не вошла: десять лучших игр этой сложности богаче.");
    // The stored place counts from 0, so 0 is shown as 1st.
    const std::size_t place = *ended.place + 1;
    if (!ended.write_failure.empty())
        return words::say("itogiigri", "Игра вошла в зал славы: %1-е место. Записать зал не удалось: %2.")
            .arg(place)
            .arg(ended.write_failure);
    return words::say("itogiigri", "Игра вошла в зал славы: %1-е место.").arg(place);
}

void open_charts() {
    ui::Program& program = ui::Program::current();
    // Above the modal end of the game the charts can be read only as a modal screen of their own.
    if (ui::Form* open = program.find(grafiki::kName)) open->discard();
    ui::screen<grafiki>().show_modal();
}

}  // namespace

itogiigri::itogiigri()
    : Form(kName, words::say("itogiigri", "Итоги игры"), {kWidth, kButtonsTop + kButtonHeight + kMargin},
           {.beside_raiser = true}) {
    for (std::size_t i = 0; i < kRowsShown.size(); ++i) {
        // Fills the left column downwards before the right one: i = 10 gives column 1, row 1.
        const int column = static_cast<int>(i) / kRows;
        const int x = kMargin + column * (kColumnW + kColumnGap);
        const int y = kMargin + static_cast<int>(i) % kRows * kRowHeight;
        // Skipping three letters turns "txtimia" into "lblimia".
        add<ui::Label>(std::string("lbl") + (kRowsShown[i].name + 3),
                       ui::Rect{x, y + kLabelDrop, kLabelW, kFieldHeight - kLabelDrop}, nullptr,
                       words::say("itogiigri", kRowsShown[i].caption));
        add<ui::TextField>(kRowsShown[i].name, ui::Rect{x + kLabelW + kSpacing, y, kFieldW, kFieldHeight},
                           nullptr, kRowsShown[i].figure ? ui::fields::kFigure : ui::fields::kText);
    }
    lblzal = add<ui::Label>("lblzal", ui::Rect{kMargin, kNoteTop, kWidth - 2 * kMargin, kNoteH}, nullptr, "");
    // Counts from the right edge: button 3 ends at the margin, and button 0 starts four widths and
    // three gaps to the left of it.
    const auto button = [](int index) {
        return ui::Rect{kWidth - kMargin - (4 - index) * kButtonW - (3 - index) * kSpacing, kButtonsTop,
                        kButtonW, kButtonHeight};
    };
    cmdvnesti =
        add<ui::Button>("cmdvnesti", button(0), nullptr, words::say("itogiigri", "Внести в зал славы"));
    auto* cmdgrafiki = add<ui::Button>("cmdgrafiki", button(1), nullptr, words::say("itogiigri", "Графики"));
    auto* cmdzal = add<ui::Button>("cmdzal", button(2), nullptr, words::say("itogiigri", "Зал славы"));
    auto* cmdexit = add<ui::Button>("cmdexit", button(3), nullptr, words::say("itogiigri", "Выход"));
    // The game is entered first, so that show_fame() reads the record as it stands afterwards and
    // the hall, opened last, loads its table after the entry.
    cmdvnesti->on_click = [this] {
        enter_ended_game();
        show_fame();
        ui::screen<zalslavy>().show_modal();
    };
    cmdgrafiki->on_click = open_charts;
    cmdzal->on_click = [] { ui::screen<zalslavy>().show_modal(); };
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}

// With no ended game the fields stay empty and show_fame() is not reached, since it reads the
// record without checking that there is one.
void itogiigri::load() {
    const auto& ended = module1().fame.ended;
    if (!ended) return;
    const auto texts = shown_texts(ended->summary);
    // Fields are found by the names the constructor gave them. The cast is unchecked, so each name
    // in kRowsShown must belong to a text field.
    for (std::size_t i = 0; i < kRowsShown.size(); ++i)
        static_cast<ui::TextField*>(control(kRowsShown[i].name))->set_text(texts[i]);
    show_fame();
}

// Needs an ended game in the record. The button that enters the game is visible only until it has
// been entered.
void itogiigri::show_fame() {
    const auto& ended = module1().fame.ended;
    lblzal->set_caption(fame_note(*ended));
    cmdvnesti->set_visible(!ended->entered);
}
