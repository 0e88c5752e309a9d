// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kapitor.h"

#include <algorithm>
#include <array>

#include "app/game_over.h"
#include "app/season_play.h"
#include "app/startup.h"
#include "base/number_text.h"
#include "base/say.h"
#include "game/health/hospital.h"
#include "game/society/social_ladder.h"
#include "screens/casino/casino_visit.h"
#include "screens/health/doctor.h"
#include "screens/info/info_screens.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/save_dialog.h"
#include "screens/trade/open_trade.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

using namespace ui::metrics;

// Lays out the main screen and connects its controls to the game's actions. Constant tables
// describe the panel rows, buttons, keys and hints; the constructor walks them to create the
// controls and then attaches hints and shortcuts to them by name. Positions are computed at
// compile time from the shared metrics and checked against the chart band fixed in the header. A
// button's action runs as a plain function, and those that have something to report write it to
// the hint line of the one Kapitor screen.
struct PanelRow {
    const char* label;
    const char* caption;
    const char* field;
    ui::TextField* Kapitor::*member;
    bool figure;
};

// The order here is the order on the screen. The number of rows also sets kPanelHeight, so another
// row pushes the side buttons and the hint line down and makes the window taller.
const std::array<PanelRow, 13> kPanelRows{{
    {"lblmame", SAY_LATER("kapitor", "Ваше имя"), "txtname", &Kapitor::txtname, false},
    {"lblbirzday", SAY_LATER("kapitor", "Возраст"), "txtbirzday", &Kapitor::txtbirzday, true},
    {"lab", SAY_LATER("kapitor", "Сложность"), "txtsloznost", &Kapitor::txtsloznost, false},
    {"lblnalichnie", SAY_LATER("kapitor", "Наличные"), "txtnalichnie", &Kapitor::txtnalichnie, true},
    {"lblnedvizimost", SAY_LATER("kapitor", "Недвижимость"), "txtnedvizimost", &Kapitor::txtnedvizimost,
     true},
    {"lblbank", SAY_LATER("kapitor", "В банке"), "txtbank", &Kapitor::txtbank, true},
    {"lblpocenti", SAY_LATER("kapitor", "Проценты 5%г"), "txtprocenti", &Kapitor::txtprocenti, true},
    {"lblkredit", SAY_LATER("kapitor", "Кредит 5%с"), "txtkredit", &Kapitor::txtkredit, true},
    {"lbldahod", SAY_LATER("kapitor", "Доход в сезон"), "txtdohod", &Kapitor::txtdohod, true},
    {"lblrashod", SAY_LATER("kapitor", "Расход в сезон"), "txtrashod", &Kapitor::txtrashod, true},
    {"lblrabocii", SAY_LATER("kapitor", "Рабочих"), "txtrabocii", &Kapitor::txtrabocii, true},
    {"lblall", SAY_LATER("kapitor", "Состояние"), "txtall", &Kapitor::txtall, true},
    {"lblvremia", SAY_LATER("kapitor", "Сезон"), "txtvremia", &Kapitor::txtvremia, false},
}};

// The left column: the info panel, and below it the side buttons that are shown, one under the other.
constexpr int kFrameTop = 22;  // room for a frame's caption
// The right column starts where this width ends, and the asserts below tie that to kChartBand.x:
// the margin, 270 and the spacing must add up to 285.
constexpr int kPanelWidth = 270;
constexpr int kPanelHeight = kFrameTop + static_cast<int>(kPanelRows.size()) * kRowHeight + kSpacing;
// Top of the first side button, one spacing below the panel.
constexpr int kSideTop = kMargin + kPanelHeight + kSpacing;
constexpr int kSideStep = kButtonHeight + kSpacing;

// The right column: the file frame and the season's frame, two buttons a row.
constexpr int kRightX = kMargin + kPanelWidth + kSpacing;
// Must equal kChartBand.w, because the chart stands under the season's frame at the same width.
constexpr int kRightWidth = 365;
// Two buttons share what is left after a margin at each edge and one gap between them; the
// division drops an odd pixel.
constexpr int kButtonW = (kRightWidth - 2 * kMargin - kSpacing) / 2;
// Both columns are measured from the left edge of the enclosing frame, not of the window.
constexpr int kColumn1 = kMargin;
constexpr int kColumn2 = kMargin + kButtonW + kSpacing;
constexpr int kEndTurnHeight = 36;

// Top of a button row inside a frame, counted from 0. The default `top` leaves room for a caption;
// the season's frame passes its own.
constexpr int row_y(int row, int top = kFrameTop) {
    return top + row * (kButtonHeight + kSpacing);
}

// row_y(3) is where a fourth row would begin, so taking off one gap gives the bottom of the third
// row, and the margin closes the frame.
constexpr int kFileHeight = row_y(3) - kSpacing + kMargin;
constexpr int kSeasonTop = kMargin + kFileHeight + kSpacing;
// The season's frame has no caption, so its buttons start a margin below its top.
constexpr int kSeasonRows = kMargin + kEndTurnHeight + kSpacing;
// The same reckoning as for kFileHeight, but with its three rows starting below the tall
// end-of-season button.
constexpr int kSeasonHeight = row_y(3, kSeasonRows) - kSpacing + kMargin;

// The hint line runs under both columns, below the chart band and the side buttons.
constexpr int kHintTop = kSideTop + 3 * kSideStep;
// The right column decides the width and the hint line the height, each with a closing margin.
constexpr ui::Size kSize{kRightX + kRightWidth + kMargin, kHintTop + kRowHeight + kMargin};

// The band is written as plain numbers in the header, while everything around it is computed.
// These checks stop the build when a changed metric or row count would leave a wrong gap above the
// chart, shift it out of its column or run it into the hint line.
static_assert(kSeasonTop + kSeasonHeight + kSpacing == Kapitor::kChartBand.y);
static_assert(Kapitor::kChartBand.x == kRightX && Kapitor::kChartBand.w == kRightWidth);
static_assert(Kapitor::kChartBand.y + Kapitor::kChartBand.h + kSpacing <= kHintTop);

struct ButtonSpec {
    // The name under which control() finds the button again; kKeys and kHints refer to it.
    const char* name;
    const char* caption;
    const char* frame;  // nullptr: on the screen itself
    // Measured from the frame's corner, or from the screen's when `frame` is null.
    ui::Rect rect;
    // A bare function pointer, so a lambda in the table cannot capture anything; the actions reach
    // the game through game() and effects().
    void (*action)();
};

// The season that begins is kept as it begins; a season that ended the game is not.
void end_season() {
    if (play_season()) autosave();
}

// The game the player leaves is kept as it was left.
void leave_game() {
    // Both autosave calls come before show_game_over, because the program can end from the screen
    // it opens.
    autosave();
    finish_autosaves();
    show_game_over(Ending::exit);
}

// What Save and Load did goes into the hint line.
void tell_on_hint_line(const std::string& note) {
    // An empty note leaves the line as it is, so a dialog with nothing to tell does not wipe the
    // hint shown.
    if (!note.empty()) ui::screen<Kapitor>().txthelp->set_text(note);
}

// NEW replaces the game at once: the game as it stood is autosaved first, so that it can be loaded again.
void start_again() {
    // The result is kept in a variable because the save must come before restart() replaces the
    // game, while the note about it is written only afterwards, and only if a save was made.
    const bool kept = autosave_before_replacing();
    restart();
    if (kept)
        tell_on_hint_line(words::say(
            "kapitor", "Начата новая игра; прежняя игра сохранена автоматически в папку autosave"));
}

// Slots count from 0 at the top. kHintTop leaves room for three, as many as there are side
// buttons.
constexpr ui::Rect side(int slot) {
    return {kMargin, kSideTop + slot * kSideStep, kPanelWidth, kButtonHeight};
}
// `row` is an index, but `column` is already an x position: kColumn1 or kColumn2.
constexpr ui::Rect file_button(int row, int column) {
    return {column, row_y(row), kButtonW, kButtonHeight};
}
constexpr ui::Rect season_button(int row, int column) {
    return {column, row_y(row, kSeasonRows), kButtonW, kButtonHeight};
}

// build_buttons creates these in order and passes each caption through words::say, the English
// ones too. The "%1" in the hospital caption is a place for the price, filled in once the button
// exists.
const std::array<ButtonSpec, 16> kButtons{{
    {"cmdup", SAY_LATER("kapitor", "Подняться по служебной лестнице"), nullptr, side(0),
     [] { promotion_attempt(game(), effects()); }},
    {"cmdzdorovie", SAY_LATER("kapitor", "Консультация у врача"), nullptr, side(1), consult_doctor},
    {"cmdhospital", SAY_LATER("kapitor", "Экстренная госпитализация %1"), nullptr, side(2),
     [] { emergency_hospital(game(), effects()); }},
    {"cmdnew", "NEW", "Frame1", file_button(0, kColumn1), start_again},
    {"cmdexit", SAY_LATER("kapitor", "Выход"), "Frame1", file_button(0, kColumn2), leave_game},
    {"cmdabout", "About", "Frame1", file_button(1, kColumn1), show_about},
    {"vmdhelp2", "Help", "Frame1", file_button(1, kColumn2), show_help},
    {"cmdsave", "Save", "Frame1", file_button(2, kColumn1), [] { tell_on_hint_line(open_save_dialog()); }},
    {"cmdload", "Load", "Frame1", file_button(2, kColumn2), [] { tell_on_hint_line(open_load_dialog()); }},
    {"cmdendturn",
     SAY_LATER("kapitor", "Конец сезона"),
     "Frame2",
     {kColumn1, kMargin, kRightWidth - 2 * kMargin, kEndTurnHeight},
     end_season},
    {"cmdbuyshell", SAY_LATER("kapitor", "Куп./Прод."), "Frame2", season_button(0, kColumn1), open_buyshell},
    {"cmdbizja", SAY_LATER("kapitor", "Биржа"), "Frame2", season_button(0, kColumn2), open_birja},
    {"cmdbankir", SAY_LATER("kapitor", "Банк"), "Frame2", season_button(1, kColumn1), open_bankir},
    {"cmdkazino", SAY_LATER("kapitor", "Казино"), "Frame2", season_button(1, kColumn2), casino_visit},
    {"cmdobshestvo", SAY_LATER("kapitor", "Положение в обществе"), "Frame2", season_button(2, kColumn1),
     [] { show_position(game(), effects()); }},
    {"cmdnormakredita", SAY_LATER("kapitor", "Норма кредита"), "Frame2", season_button(2, kColumn2),
     [] { show_credit_norm(game(), effects()); }},
}};

// The keys of the main screen, wherever its focus is: the season's end, the companions, the file's buttons.
struct Key {
    // Written as key names joined with "+", as add_shortcut receives them.
    const char* keys;
    // Must name a ui::Button, since add_keys casts the control it finds without a check.
    // "cmdgrafiki" is not in kButtons; build_chart_band creates it.
    const char* button;
};

// Qt tells the main Return key from the Enter of the keypad, so the end of the season has an entry
// for each.
const std::array<Key, 9> kKeys{{
    {"Ctrl+Return", "cmdendturn"},
    {"Ctrl+Enter", "cmdendturn"},
    {"F1", "vmdhelp2"},
    {"F2", "cmdbuyshell"},
    {"F3", "cmdbizja"},
    {"F4", "cmdbankir"},
    {"F5", "cmdgrafiki"},
    {"Ctrl+S", "cmdsave"},
    {"Ctrl+O", "cmdload"},
}};

// The widest companion is buy/sell, the tallest the charts.
constexpr ui::Size kLargestCompanion{822, 670};

struct Hint {
    // Must be the name of a control that exists when wire_hints runs, because the result of the
    // lookup is used at once.
    const char* control;
    const char* text;
};

// Covers panel fields, buttons and the chart alike. A control without an entry gets no hint from
// here.
const std::array<Hint, 29> kHints{{
    {"cmdendturn", SAY_LATER("kapitor", "Завершить текущий сезон (турн)")},
    {"cmdbuyshell", SAY_LATER("kapitor", "Тут можно купить всё что нужно дельцарю")},
    {"cmdbizja", SAY_LATER("kapitor", "Здесь вы будете куплять/продовать акции различных компаний")},
    {"cmdbankir", SAY_LATER("kapitor", "Здесь вы можете взять ссуду или сдать деньги под проценеты")},
    {"cmdkazino", SAY_LATER("kapitor", "Заведение для богатых")},
    {"cmdobshestvo", SAY_LATER("kapitor", "Ваше текущее положение в обществе")},
    {"cmdnormakredita", SAY_LATER("kapitor", "Здесь показано сколько денег может дать вам банк")},
    {"cmdnew", SAY_LATER("kapitor", "Начать новую игру")},
    {"cmdexit", SAY_LATER("kapitor", "Выйти из игры")},
    {"vmdhelp2", "HELP"},
    {"cmdsave", SAY_LATER("kapitor", "Сохранить игру")},
    {"cmdload", SAY_LATER("kapitor", "Загрузить игру")},
    {"cmdup", SAY_LATER("kapitor", "Подняться по служебной лестнице")},
    {"cmdzdorovie", SAY_LATER("kapitor", "Просмотреть текущий уровень здоровья")},
    {"cmdhospital", SAY_LATER("kapitor", "Экстренная госпитализация")},
    {"txtname", SAY_LATER("kapitor", "Ваше имя")},
    {"txtbirzday", SAY_LATER("kapitor", "Ваш возраст")},
    {"txtnalichnie", SAY_LATER("kapitor", "Ваша наличность ('живые деньги')")},
    {"txtnedvizimost", SAY_LATER("kapitor", "Стоимость всей вашей недвижимости")},
    {"txtbank", SAY_LATER("kapitor", "Столько денег лежит в банке")},
    {"txtprocenti", SAY_LATER("kapitor", "5 процентов от всей суммы в банке вы получаете в год")},
    {"txtkredit", SAY_LATER("kapitor", "5 процентов от всей ссуды вы выплачиваете в сезон")},
    {"txtdohod", SAY_LATER("kapitor", "Доход в сезон")},
    {"txtrashod", SAY_LATER("kapitor", "Расход в сезон")},
    {"txtrabocii", SAY_LATER("kapitor", "Количество рабочих")},
    {"txtall", SAY_LATER("kapitor", "Ваш баланс")},
    {"txtvremia", SAY_LATER("kapitor", "Текущее время года и сезон ")},
    {"chsostoianie",
     SAY_LATER("kapitor", "Ваше состояние за последние сезоны; щёлкните, чтобы открыть графики")},
    {"cmdgrafiki", SAY_LATER("kapitor", "Графики денег и биржи по сезонам и итоги каждого сезона")},
}};

}  // namespace

// The three build steps come first because wire_hints and add_keys look controls up by name; the
// chart and its button, which have a hint and a key, come from build_chart_band.
Kapitor::Kapitor() : Form(kName, words::say("kapitor", "Дельцарь 3.0"), kSize, {.close_box = false}) {
    build_info_panel();
    build_buttons();
    build_chart_band();
    txthelp = add<ui::TextField>("txthelp", ui::Rect{kMargin, kHintTop, kSize.w - 2 * kMargin, kRowHeight},
                                 nullptr, ui::fields::kHintLine);
    txthelp->set_accessible_name(words::say("kapitor", "Подсказка"));
    wire_hints();
    add_keys();
}

// Widths add up, while the height is that of the taller side: at least 670, and more only if the
// main screen itself is higher.
ui::Size Kapitor::side_by_side() {
    return {kSize.w + kSpacing + kLargestCompanion.w, std::max(kSize.h, kLargestCompanion.h)};
}

void Kapitor::add_keys() {
    for (const Key& key : kKeys) add_shortcut(key.keys, static_cast<ui::Button*>(control(key.button)));
}

void Kapitor::build_info_panel() {
    auto* frame = add<ui::Frame>("frminfo", ui::Rect{kMargin, kMargin, kPanelWidth, kPanelHeight}, nullptr,
                                 words::say("kapitor", "Информация"));
    keep_in_view(frame->rect());
    constexpr int kLabelW = 112;
    constexpr int kFieldX = kMargin + kLabelW;
    for (std::size_t i = 0; i < kPanelRows.size(); ++i) {
        const PanelRow& row = kPanelRows[i];
        const int y = kFrameTop + static_cast<int>(i) * kRowHeight;
        // Splits the height left over in the row evenly above and below the field.
        const int centred = y + (kRowHeight - kFieldHeight) / 2;
        const std::string caption = words::say("kapitor", row.caption);
        add<ui::Label>(row.label,
                       ui::Rect{kMargin, centred + kLabelDrop, kLabelW - kSpacing, kFieldHeight - 4}, frame,
                       caption);
        // The pointer to member puts each new field into its own public pointer, such as txtbank,
        // so one loop fills all thirteen. The caption is given again as the accessible name
        // because the visible label is a separate control.
        this->*row.member = add<ui::TextField>(
            row.field, ui::Rect{kFieldX, centred, kPanelWidth - kFieldX - kMargin, kFieldHeight}, frame,
            row.figure ? ui::fields::kFigure : ui::fields::kText);
        (this->*row.member)->set_accessible_name(caption);
    }
}

void Kapitor::build_buttons() {
    auto* file = add<ui::Frame>("Frame1", ui::Rect{kRightX, kMargin, kRightWidth, kFileHeight}, nullptr,
                                words::say("kapitor", "Файл"));
    auto* actions =
        add<ui::Frame>("Frame2", ui::Rect{kRightX, kSeasonTop, kRightWidth, kSeasonHeight}, nullptr, "");
    for (const ButtonSpec& button : kButtons) {
        // Compared as std::string, since == on two char pointers would compare addresses and not
        // text. Any name other than "Frame1" leads to the season's frame.
        ui::Control* frame =
            button.frame == nullptr ? nullptr : (std::string(button.frame) == "Frame1" ? file : actions);
        add<ui::Button>(button.name, button.rect, frame, words::say("kapitor", button.caption))->on_click =
            button.action;
    }
    // These three pointers are kept because the buttons are shown, hidden and moved during the
    // game; the others are found by name when needed.
    cmdup = static_cast<ui::Button*>(control("cmdup"));
    cmdzdorovie = static_cast<ui::Button*>(control("cmdzdorovie"));
    cmdhospital = static_cast<ui::Button*>(control("cmdhospital"));
    // Replaces the caption from the table, which still has a bare "%1", by one with the price in
    // it.
    cmdhospital->set_caption(
        words::say("kapitor", "Экстренная госпитализация %1").arg(base::money_text(kHospitalPrice)));
    // All three start hidden; stack_side_buttons places those that are shown.
    for (ui::Button* button : {cmdup, cmdzdorovie, cmdhospital}) button->set_visible(false);
    // The season's end is the main screen's one everyday action, and the first focus after the start.
    set_default_button(static_cast<ui::Button*>(control("cmdendturn")));
}

// Slots are given out only to visible buttons. With cmdup and cmdhospital shown and cmdzdorovie
// hidden, cmdhospital moves from slot 2 to slot 1. Hidden buttons keep their old place, so this
// has to run again after visibility changes.
void Kapitor::stack_side_buttons() {
    int slot = 0;
    for (ui::Button* button : {cmdup, cmdzdorovie, cmdhospital}) {
        if (button->visible()) button->set_rect(side(slot++));
    }
}

void Kapitor::wire_hints() {
    for (const Hint& hint : kHints) {
        // The handler below captures this text by value, as the variable is gone after each turn
        // of the loop.
        const std::string text = words::say("kapitor", hint.text);
        control(hint.control)->set_hint(text);
        // The main screen's hint line is emptied before each hint is written, as the game has always done;
        // the other screens' hint lines are written over.
        control(hint.control)->on_mouse_move = [this, text] {
            txthelp->set_text("");
            txthelp->set_text(text);
        };
    }
}

void Kapitor::on_close_without_box() {
    // Goes through the exit button rather than calling leave_game, so that both ways out take the
    // same path.
    static_cast<ui::Button*>(control("cmdexit"))->player_click();
}

void Kapitor::load() {
    startup_sequence();
}
