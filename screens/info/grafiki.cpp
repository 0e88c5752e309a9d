#include "screens/info/grafiki.h"

#include <array>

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

constexpr ui::Size kSize{780, 670};
constexpr int kPagesTop = kMargin;
constexpr int kChartTop = kPagesTop + kRowHeight + kSpacing;
constexpr int kHintTop = kSize.h - kMargin - kRowHeight;
constexpr int kButtonsTop = kHintTop - kSpacing - kButtonHeight;
constexpr ui::Rect kChartRect{kMargin, kChartTop, kSize.w - 2 * kMargin, kButtonsTop - kSpacing - kChartTop};
constexpr int kLineHeight = kRowHeight;
constexpr int kFrameHead = 20;
constexpr int kStatementTop = kChartTop + kRowHeight + kSpacing;
constexpr int kColumnW = (kSize.w - 3 * kMargin) / 2;
constexpr int kFigureX = kColumnW - kMargin - kFigureWidth;

// Where each part of the statement stands: the cash in the left column, the deposit and the loan on the
// right.
struct StatementPart {
    BookingPart part;
    const char* frame;
    const char* caption;
    int column;
};
constexpr std::array<StatementPart, 3> kParts{{
    {BookingPart::cash, "frmnalichnie", "Наличные за сезон", 0},
    {BookingPart::deposit, "frmbank", "Вклад в банке", 1},
    {BookingPart::loan, "frmkredit", "Кредит", 1},
}};

constexpr const char* kChartHint =
    "Стрелки влево и вправо — сезоны, вверх и вниз — линии, пробел включает и выключает линию";

std::vector<const StatementLine*> shown_lines(BookingPart part) {
    std::vector<const StatementLine*> lines;
    for (const StatementLine& line : statement_lines()) {
        if (line.part == part && !line.total) lines.push_back(&line);
    }
    return lines;
}

}  // namespace

grafiki::grafiki() : Form(kName, "Графики", kSize, {.task_bar_entry = false}) {
    optdengi =
        add<ui::OptionButton>("optdengi", ui::Rect{kMargin, kPagesTop, 120, kRowHeight}, nullptr, "Деньги");
    optbirja = add<ui::OptionButton>("optbirja", ui::Rect{kMargin + 128, kPagesTop, 120, kRowHeight}, nullptr,
                                     "Биржа");
    optitogi = add<ui::OptionButton>("optitogi", ui::Rect{kMargin + 256, kPagesTop, 160, kRowHeight}, nullptr,
                                     "Итоги сезона");
    chdengi = add<ui::Chart>("chdengi", kChartRect, nullptr, ui::ChartStyle{});
    chbirja = add<ui::Chart>("chbirja", kChartRect, nullptr, ui::ChartStyle{});
    chkmoi = add<ui::CheckBox>("chkmoi", ui::Rect{kSize.w - kMargin - 200, kPagesTop, 200, kRowHeight},
                               nullptr, "только мои акции");
    chkmoi->on_click = [this] { chbirja->show_only_emphasized(chkmoi->checked()); };
    chdengi->set_source([] { return money_chart(history()); });
    chbirja->set_source([] { return exchange_chart(history()); });
    chdengi->set_accessible_name("График денег по сезонам");
    chbirja->set_accessible_name("График стоимости компаний по сезонам");
    build_statement();
    auto* cmdsave = add<ui::Button>("cmdsave", ui::Rect{kMargin, kButtonsTop, 220, kButtonHeight}, nullptr,
                                    "Сохранить таблицу…");
    cmdsave->on_click = [this] { save_table(); };
    auto* cmdexit = add<ui::Button>(
        "cmdexit", ui::Rect{kSize.w - kMargin - 160, kButtonsTop, 160, kButtonHeight}, nullptr, "Выход");
    cmdexit->on_click = [this] { discard(); };
    optdengi->on_click = [this] { show_page(0); };
    optbirja->on_click = [this] { show_page(1); };
    optitogi->on_click = [this] { show_page(2); };
    txthelp_ = add<ui::TextField>("txthelp", ui::Rect{kMargin, kHintTop, kSize.w - 2 * kMargin, kRowHeight},
                                  nullptr, ui::fields::kHintLine);
    txthelp_->set_accessible_name("Подсказка");
    hint_on(optdengi, "Наличные, вклад, кредит и состояние по сезонам");
    hint_on(optbirja, "Стоимость десяти компаний по сезонам");
    hint_on(optitogi, "Откуда пришли и куда ушли деньги за сезон");
    hint_on(chdengi, kChartHint);
    hint_on(chbirja, kChartHint);
    hint_on(chkmoi, "Показать только компании, в которых у вас есть доля");
    hint_on(cmdprev, "Итоги предыдущего сезона (PgUp)");
    hint_on(cmdnext, "Итоги следующего сезона (PgDown)");
    hint_on(cmdsave, "Сохранить все сезоны таблицей для электронных таблиц");
    hint_on(cmdexit, "Закрыть графики");
}

void grafiki::hint_on(ui::Control* control, std::string text) {
    control->set_hint(text);
    control->on_mouse_move = [this, text] { txthelp_->set_text(text); };
}

void grafiki::build_statement() {
    lblsezon = add<ui::Label>("lblsezon", ui::Rect{kMargin, kChartTop + kLabelDrop, 440, 20}, nullptr, "");
    statement_controls_ = {lblsezon};
    std::array<int, 2> tops{kStatementTop, kStatementTop};
    for (const StatementPart& part : kParts) {
        const auto lines = shown_lines(part.part);
        const int height = kFrameHead + static_cast<int>(lines.size()) * kLineHeight + kSpacing;
        int& top = tops[static_cast<std::size_t>(part.column)];
        auto* frame = add<ui::Frame>(
            part.frame, ui::Rect{kMargin + part.column * (kColumnW + kMargin), top, kColumnW, height},
            nullptr, part.caption);
        top += height + kSpacing;
        statement_controls_.push_back(frame);
        build_lines(frame, lines);
    }
    const ui::Rect buttons{kColumnW + 2 * kMargin, tops[1], kColumnW, kButtonHeight};
    const int half = (buttons.w - kSpacing) / 2;
    cmdprev = add<ui::Button>("cmdprev", ui::Rect{buttons.x, buttons.y, half, kButtonHeight}, nullptr,
                              "◀ Предыдущий сезон");
    cmdnext =
        add<ui::Button>("cmdnext", ui::Rect{buttons.x + half + kSpacing, buttons.y, half, kButtonHeight},
                        nullptr, "Следующий сезон ▶");
    cmdprev->set_shortcut("PgUp");
    cmdnext->set_shortcut("PgDown");
    cmdprev->on_click = [this] { step_season(-1); };
    cmdnext->on_click = [this] { step_season(1); };
    statement_controls_.push_back(cmdprev);
    statement_controls_.push_back(cmdnext);
}

void grafiki::build_lines(ui::Control* frame, const std::vector<const StatementLine*>& lines) {
    int y = kFrameHead;
    for (const StatementLine* line : lines) {
        const std::string key = line->name;
        add<ui::Label>("lbl" + key,
                       ui::Rect{kMargin, y + kLabelDrop, kFigureX - 2 * kMargin, kLineHeight - kLabelDrop},
                       frame, line->caption);
        auto* figure = add<ui::TextField>("txt" + key, ui::Rect{kFigureX, y, kFigureWidth, kFieldHeight},
                                          frame, ui::fields::kFigure);
        figure->set_accessible_name(line->caption);
        statement_fields_.push_back({line, figure});
        y += kLineHeight;
    }
}

void grafiki::load() {
    refresh();
    optdengi->select();
    show_page(0);
}

void grafiki::refresh() {
    const std::size_t count = history().snapshots().size();
    if (chosen_ + 1 >= followed_ || chosen_ >= count) chosen_ = count > 1 ? count - 1 : 0;
    followed_ = count;
    chdengi->refresh();
    chbirja->refresh();
    // A stake bought or sold changes which lines are the player's.
    if (chkmoi->checked()) chbirja->show_only_emphasized(true);
    show_statement();
}

void grafiki::show_page(int page) {
    chdengi->set_visible(page == 0);
    chbirja->set_visible(page == 1);
    chkmoi->set_visible(page == 1);
    for (ui::Control* control : statement_controls_) control->set_visible(page == 2);
}

void grafiki::show_statement() {
    const auto& snaps = history().snapshots();
    cmdprev->set_enabled(chosen_ > 1);
    cmdnext->set_enabled(chosen_ + 1 < snaps.size());
    if (chosen_ == 0) {
        lblsezon->set_caption("Ни один сезон ещё не закончился: итогов пока нет");
        for (const auto& shown : statement_fields_) shown.field->set_text("");
        return;
    }
    lblsezon->set_caption("Итоги сезона: " + season_label(snaps[chosen_ - 1]));
    const Statement st = statement(history(), chosen_);
    for (const auto& [line, field] : statement_fields_) field->set_number(line->amount(st));
}

void grafiki::step_season(int step) {
    const std::size_t count = history().snapshots().size();
    if (step < 0 && chosen_ > 1) --chosen_;
    if (step > 0 && chosen_ + 1 < count) ++chosen_;
    show_statement();
}

void grafiki::save_table() {
    const auto typed = ui::save_file_box("Сохранить таблицу", "deltsar.csv");
    if (!typed) return;
    const auto failure = write_history_csv(csv_path(*typed), history());
    if (failure && failure->replaced) {
        ui::message_box("Таблица сохранена, но диск не подтвердил запись (" + failure->cause + ")",
                        "Запись не подтверждена", ui::Icon::warning);
    } else if (failure) {
        ui::message_box("Таблица не сохранилась: " + failure->cause, "Ошибка", ui::Icon::error);
    }
}

void open_grafiki() {
    ui::screen<grafiki>().show();
}

void follow_history() {
    if (auto* charts = static_cast<grafiki*>(ui::Program::current().find(grafiki::kName))) charts->refresh();
}
