// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/grafiki.h"

#include <array>

#include "base/say.h"
#include "game/history.h"
#include "game/history_fields.h"
#include "game/statement.h"
#include "screens/info/chart_data.h"
#include "screens/info/history_csv.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

using namespace ui::metrics;

// The laid-out size, which is also the smallest: the player may make the screen larger.
constexpr ui::Size kSize{780, 670};
constexpr int kPagesTop = kMargin;
// The page buttons fill the top row. The charts start here, and so does the season's label on the
// statement page, which is why the statement frames begin one row lower.
constexpr int kChartTop = kPagesTop + kRowHeight + kSpacing;
constexpr int kLineHeight = kRowHeight;
constexpr int kFrameHead = 20;
constexpr int kStatementTop = kChartTop + kRowHeight + kSpacing;
constexpr int kOnlyMineW = 200;
constexpr int kSaveW = 220;
constexpr int kExitW = 160;

// The bottom rows are measured up from the lower edge, the hint line last and the buttons above
// it, so they follow the window when it is resized.
int hint_top(ui::Size size) {
    return size.h - kMargin - kRowHeight;
}

int buttons_top(ui::Size size) {
    return hint_top(size) - kSpacing - kButtonHeight;
}

int column_width(ui::Size size) {
    // Three margins: left, between the columns and right.
    return (size.w - 3 * kMargin) / 2;
}

// Where each part of the statement stands: the cash in the left column, the deposit and the loan on the
// right.
struct StatementPart {
    BookingPart part;
    const char* frame;
    const char* caption;
    // 0 is the left column and 1 the right; lay_out_statement uses it as an index, so a third
    // column needs more than a new value here.
    int column;
};
// Parts of the same column are stacked in this order, so the loan stands under the deposit.
constexpr std::array<StatementPart, 3> kParts{{
    {BookingPart::cash, "frmnalichnie", SAY_LATER("grafiki", "Наличные за сезон"), 0},
    {BookingPart::deposit, "frmbank", SAY_LATER("grafiki", "Вклад в банке"), 1},
    {BookingPart::loan, "frmkredit", SAY_LATER("grafiki", "Кредит"), 1},
}};

constexpr const char* kChartHint = SAY_LATER(
    "grafiki", "Стрелки влево и вправо — сезоны, вверх и вниз — линии, пробел включает и выключает линию");

// Totals are left out. The pointers are kept in statement_parts_ for as long as the screen lives,
// so statement_lines() has to hand out lines that last at least that long.
std::vector<const StatementLine*> shown_lines(BookingPart part) {
    std::vector<const StatementLine*> lines;
    for (const StatementLine& line : statement_lines()) {
        if (line.part == part && !line.total) lines.push_back(&line);
    }
    return lines;
}

}  // namespace

// Most controls are created with an empty rectangle and get their place from lay_out at the end.
// build_statement must run before the hints and before lay_out, because it creates cmdprev and
// cmdnext, which both use.
grafiki::grafiki()
    : Form(kName, words::say("grafiki", "Графики"), kSize,
           {.task_bar_entry = false, .window_outlives_instance = true, .resizable = true}) {
    optdengi = add<ui::OptionButton>("optdengi", ui::Rect{kMargin, kPagesTop, 120, kRowHeight}, nullptr,
                                     words::say("grafiki", "Деньги"));
    optbirja = add<ui::OptionButton>("optbirja", ui::Rect{kMargin + 128, kPagesTop, 120, kRowHeight}, nullptr,
                                     words::say("grafiki", "Биржа"));
    optitogi = add<ui::OptionButton>("optitogi", ui::Rect{kMargin + 256, kPagesTop, 160, kRowHeight}, nullptr,
                                     words::say("grafiki", "Итоги сезона"));
    chdengi = add<ui::Chart>("chdengi", ui::Rect{}, nullptr, ui::ChartStyle{});
    chbirja = add<ui::Chart>("chbirja", ui::Rect{}, nullptr, ui::ChartStyle{});
    chkmoi = add<ui::CheckBox>("chkmoi", ui::Rect{}, nullptr, words::say("grafiki", "только мои акции"));
    chkmoi->on_click = [this] { chbirja->show_only_emphasized(chkmoi->checked()); };
    // The sources ask for history() on every call and hold no snapshot of their own, so a redraw
    // shows the game as it is then.
    chdengi->set_source([](std::size_t from) { return money_chart(history(), from); });
    chbirja->set_source([](std::size_t from) { return exchange_chart(history(), from); });
    chdengi->set_accessible_name(words::say("grafiki", "График денег по сезонам"));
    chbirja->set_accessible_name(words::say("grafiki", "График стоимости компаний по сезонам"));
    build_statement();
    cmdsave = add<ui::Button>("cmdsave", ui::Rect{}, nullptr, words::say("grafiki", "Сохранить таблицу…"));
    cmdsave->on_click = [this] { save_table(); };
    cmdexit = add<ui::Button>("cmdexit", ui::Rect{}, nullptr, words::say("grafiki", "Выход"));
    cmdexit->on_click = [this] { discard(); };
    optdengi->on_click = [this] { show_page(0); };
    optbirja->on_click = [this] { show_page(1); };
    optitogi->on_click = [this] { show_page(2); };
    txthelp_ = add<ui::TextField>("txthelp", ui::Rect{}, nullptr, ui::fields::kHintLine);
    txthelp_->set_accessible_name(words::say("grafiki", "Подсказка"));
    hint_on(optdengi, words::say("grafiki", "Наличные, вклад, кредит и состояние по сезонам"));
    hint_on(optbirja, words::say("grafiki", "Стоимость десяти компаний по сезонам"));
    hint_on(optitogi, words::say("grafiki", "Откуда пришли и куда ушли деньги за сезон"));
    hint_on(chdengi, words::say("grafiki", kChartHint));
    hint_on(chbirja, words::say("grafiki", kChartHint));
    hint_on(chkmoi, words::say("grafiki", "Показать только компании, в которых у вас есть доля"));
    hint_on(cmdprev, words::say("grafiki", "Итоги предыдущего сезона (PgUp)"));
    hint_on(cmdnext, words::say("grafiki", "Итоги следующего сезона (PgDown)"));
    hint_on(cmdsave, words::say("grafiki", "Сохранить все сезоны таблицей для электронных таблиц"));
    hint_on(cmdexit, words::say("grafiki", "Закрыть графики"));
    lay_out(kSize);
}

void grafiki::on_resize() {
    lay_out(size());
}

// The charts and the statement's columns take the whole width; the charts take the height as well.
void grafiki::lay_out(ui::Size size) {
    // Everything else has a fixed height, so the chart gets what is left between the page buttons
    // and the bottom row. Both charts share one rectangle, as show_page shows one at a time.
    const int bottom = buttons_top(size);
    const ui::Rect chart{kMargin, kChartTop, size.w - 2 * kMargin, bottom - kSpacing - kChartTop};
    chdengi->set_rect(chart);
    chbirja->set_rect(chart);
    chkmoi->set_rect({size.w - kMargin - kOnlyMineW, kPagesTop, kOnlyMineW, kRowHeight});
    cmdsave->set_rect({kMargin, bottom, kSaveW, kButtonHeight});
    cmdexit->set_rect({size.w - kMargin - kExitW, bottom, kExitW, kButtonHeight});
    txthelp_->set_rect({kMargin, hint_top(size), size.w - 2 * kMargin, kRowHeight});
    lay_out_statement(size);
}

void grafiki::lay_out_statement(ui::Size size) {
    const int width = column_width(size);
    const int figure_x = width - kMargin - kFigureWidth;
    // The next free y of each column. Every frame is placed at its column's value and then pushes
    // it down, so the columns fill independently of each other.
    std::array<int, 2> tops{kStatementTop, kStatementTop};
    for (const ShownPart& shown : statement_parts_) {
        const int column = shown.column;
        int& top = tops[static_cast<std::size_t>(column)];
        // A frame is as tall as its lines: with 3 lines it takes 20 + 3 * kLineHeight + kSpacing.
        const int height = kFrameHead + static_cast<int>(shown.lines.size()) * kLineHeight + kSpacing;
        shown.frame->set_rect({kMargin + column * (width + kMargin), top, width, height});
        top += height + kSpacing;
        int y = kFrameHead;
        for (const ShownLine& line : shown.lines) {
            // Label and field positions count from the frame's own corner, which is why y starts
            // again at kFrameHead for each part.
            line.label->set_rect({kMargin, y + kLabelDrop, figure_x - 2 * kMargin, kLineHeight - kLabelDrop});
            line.field->set_rect({figure_x, y, kFigureWidth, kFieldHeight});
            y += kLineHeight;
        }
    }
    // The season buttons go under the last frame of the right column, so this must follow the
    // loop. The x equals that of column 1, kMargin + (width + kMargin).
    const ui::Rect buttons{width + 2 * kMargin, tops[1], width, kButtonHeight};
    const int half = (buttons.w - kSpacing) / 2;
    cmdprev->set_rect({buttons.x, buttons.y, half, kButtonHeight});
    cmdnext->set_rect({buttons.x + half + kSpacing, buttons.y, half, kButtonHeight});
}

void grafiki::hint_on(ui::Control* control, std::string text) {
    control->set_hint(text);
    // The text is captured by value because the parameter is gone by the time the mouse moves. The
    // hint line keeps it until the mouse moves over another control with a hint.
    control->on_mouse_move = [this, text] { txthelp_->set_text(text); };
}

void grafiki::build_statement() {
    lblsezon = add<ui::Label>("lblsezon", ui::Rect{kMargin, kChartTop + kLabelDrop, 440, 20}, nullptr, "");
    // Whatever show_page has to switch for the statement page must be in this list. The captions
    // and figures are not in it: they are created with their frame as parent and go with it.
    statement_controls_ = {lblsezon};
    for (const StatementPart& part : kParts) {
        auto* frame = add<ui::Frame>(part.frame, ui::Rect{}, nullptr, words::say("grafiki", part.caption));
        statement_controls_.push_back(frame);
        statement_parts_.push_back({part.column, frame, build_lines(frame, shown_lines(part.part))});
    }
    cmdprev = add<ui::Button>("cmdprev", ui::Rect{}, nullptr, words::say("grafiki", "◀ Предыдущий сезон"));
    cmdnext = add<ui::Button>("cmdnext", ui::Rect{}, nullptr, words::say("grafiki", "Следующий сезон ▶"));
    cmdprev->set_shortcut("PgUp");
    cmdnext->set_shortcut("PgDown");
    cmdprev->on_click = [this] { step_season(-1); };
    cmdnext->on_click = [this] { step_season(1); };
    statement_controls_.push_back(cmdprev);
    statement_controls_.push_back(cmdnext);
}

// Creates a caption and a figure field for each line and keeps them with the line, so
// show_statement can later ask the line itself for its amount. The control names come from
// line->name, which must therefore differ between lines.
std::vector<grafiki::ShownLine> grafiki::build_lines(ui::Control* frame,
                                                     const std::vector<const StatementLine*>& lines) {
    std::vector<ShownLine> shown;
    for (const StatementLine* line : lines) {
        const std::string key = line->name;
        const std::string caption = shown_caption(*line);
        auto* label = add<ui::Label>("lbl" + key, ui::Rect{}, frame, caption);
        auto* figure = add<ui::TextField>("txt" + key, ui::Rect{}, frame, ui::fields::kFigure);
        figure->set_accessible_name(caption);
        shown.push_back({line, label, figure});
    }
    return shown;
}

// The season is chosen and the figures are filled before the money page is shown.
void grafiki::load() {
    refresh();
    optdengi->select();
    show_page(0);
}

// Brings the open screen in line with the history, whether it has grown, stayed the same length or
// been replaced. load uses it for the first filling and follow_history for later changes.
void grafiki::refresh() {
    const std::size_t count = history().snapshots().size();
    // chosen_ is the snapshot at the end of the season shown, and 0 means that no season has
    // ended. A player looking at the newest season moves on with the game: with followed_ 5 and
    // chosen_ 4, a count of 6 gives 5, while chosen_ 2 stays. An index beyond a shorter history
    // falls back to its last snapshot.
    if (chosen_ + 1 >= followed_ || chosen_ >= count) chosen_ = count > 1 ? count - 1 : 0;
    // Seasons added to the game already drawn grow the charts; anything else draws them anew.
    const bool grown = followed_ > 0 && count > followed_ && followed_start_ == history().starts();
    // Both values may be replaced only now, since `grown` compares the old ones with the history.
    followed_ = count;
    followed_start_ = history().starts();
    // An unchanged count also takes refresh(), so changes within the same seasons are drawn too.
    for (ui::Chart* chart : {chdengi, chbirja}) {
        if (grown)
            chart->grow();
        else
            chart->refresh();
    }
    // A stake bought or sold changes which lines are the player's.
    if (chkmoi->checked()) chbirja->show_only_emphasized(true);
    // Done whichever page is showing, so that switching to the statement needs no refill.
    show_statement();
}

// Pages are 0 for money, 1 for the exchange and 2 for the statement; the check box belongs to the
// exchange alone.
void grafiki::show_page(int page) {
    chdengi->set_visible(page == 0);
    chbirja->set_visible(page == 1);
    chkmoi->set_visible(page == 1);
    for (ui::Control* control : statement_controls_) control->set_visible(page == 2);
}

void grafiki::show_statement() {
    const auto& snaps = history().snapshots();
    // Snapshot 1 ends the first season, so there is nothing to step back to from it.
    cmdprev->set_enabled(chosen_ > 1);
    // Written as a sum because size() - 1 would wrap on an empty history.
    cmdnext->set_enabled(chosen_ + 1 < snaps.size());
    if (chosen_ == 0) {
        lblsezon->set_caption(words::say("grafiki", "Ни один сезон ещё не закончился: итогов пока нет"));
        for (const ShownPart& part : statement_parts_) {
            // Figures of a game shown earlier must not stay under the label that says there are
            // none.
            for (const ShownLine& line : part.lines) line.field->set_text("");
        }
    } else {
        // The season is named by the snapshot before chosen_, while the statement is asked for
        // chosen_ itself. Both need chosen_ to be at least 1, which the branch above ensures.
        lblsezon->set_caption(
            words::say("grafiki", "Итоги сезона: %1").arg(shown_season_label(snaps[chosen_ - 1])));
        const Statement st = statement(history(), chosen_);
        for (const ShownPart& part : statement_parts_) {
            for (const ShownLine& line : part.lines) line.field->set_number(line.line->amount(st));
        }
    }
    // Comes last because the description is put together from the label and the field texts just
    // written.
    for (const ShownPart& part : statement_parts_) describe_part(part);
}

// A screen reader reads the part as a table: the season, then a row per line, its caption and its figure.
void grafiki::describe_part(const ShownPart& part) {
    std::string table = lblsezon->caption();
    // With no ended season the description is the label's sentence alone, without rows of empty
    // figures.
    if (chosen_ > 0) {
        for (const ShownLine& line : part.lines)
            table += "\n" + line.label->caption() + ": " + line.field->text();
    }
    part.frame->set_accessible_description(table);
}

// Keeps chosen_ between 1 and the last snapshot by the same tests that enable the buttons: with 5
// snapshots it moves from 1 to 4 and stops at either end. At chosen_ 0 with at most one snapshot
// neither step changes it.
void grafiki::step_season(int step) {
    const std::size_t count = history().snapshots().size();
    if (step < 0 && chosen_ > 1) --chosen_;
    if (step > 0 && chosen_ + 1 < count) ++chosen_;
    show_statement();
}

// Asks for a name and writes the whole history, not just the page or season in view. Cancelling
// the box ends it without a word, and so does a successful save.
void grafiki::save_table() {
    const auto typed = ui::save_file_box(words::say("grafiki", "Сохранить таблицу"), "deltsar.csv");
    if (!typed) return;
    const auto failure = write_history_csv(csv_path(*typed), history());
    // A failure with `replaced` set means the new table is in place but its writing was not
    // confirmed, so the player gets a warning. This must be tested before the plain failure, which
    // would otherwise report the table as not saved.
    if (failure && failure->replaced) {
        ui::message_box(
            words::say("grafiki", "Таблица сохранена, но диск не подтвердил запись (%1)").arg(failure->cause),
            words::say("grafiki", "Запись не подтверждена"), ui::Icon::warning);
    } else if (failure) {
        ui::message_box(words::say("grafiki", "Таблица не сохранилась: %1").arg(failure->cause),
                        words::say("grafiki", "Ошибка"), ui::Icon::error);
    }
}

void open_grafiki() {
    // Opened with show() and not show_modal(), so the screen can stay open while the history
    // changes; follow_history then keeps it current.
    ui::screen<grafiki>().show();
}

void follow_history() {
    // Nothing happens if no such screen is found. The cast is unchecked and relies on the name
    // grafiki::kName belonging to this class alone.
    if (auto* charts = static_cast<grafiki*>(ui::Program::current().find(grafiki::kName))) charts->refresh();
}
