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

// The captions of the statement's lines, in their order.
const std::array<const char*, kStatementLines.size()> kLineCaptions{{
    "Наличные в начале сезона",
    "Доход от недвижимости",
    "Дивиденды по акциям",
    "Содержание и зарплата",
    "Происшествия и улица",
    "Ваши сделки, банк и казино",
    "Наличные в конце сезона",
    "Проценты на вклад",
    "Рост кредита",
}};

using namespace ui::metrics;

constexpr ui::Size kSize{760, 520};
constexpr int kPagesTop = kMargin;
constexpr int kChartTop = kPagesTop + kRowHeight + kSpacing;
constexpr int kButtonsTop = kSize.h - kMargin - kButtonHeight;
constexpr ui::Rect kChartRect{kMargin, kChartTop, kSize.w - 2 * kMargin, kButtonsTop - kSpacing - kChartTop};
constexpr int kLineHeight = 26;
constexpr int kStatementW = 470;
constexpr int kFigureX = 296;
constexpr int kStatementFigureW = kStatementW - kMargin - kFigureX;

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
    chdengi->set_source([] { return money_chart(history()); });
    chbirja->set_source([] { return exchange_chart(history()); });
    chdengi->set_accessible_name("График денег по сезонам");
    chbirja->set_accessible_name("График стоимости компаний по сезонам");
    build_statement();
    add<ui::Button>("cmdsave", ui::Rect{kMargin, kButtonsTop, 220, kButtonHeight}, nullptr,
                    "Сохранить таблицу…")
        ->on_click = [this] { save_table(); };
    add<ui::Button>("cmdexit", ui::Rect{kSize.w - kMargin - 160, kButtonsTop, 160, kButtonHeight}, nullptr,
                    "Выход")
        ->on_click = [this] { discard(); };
    optdengi->on_click = [this] { show_page(0); };
    optbirja->on_click = [this] { show_page(1); };
    optitogi->on_click = [this] { show_page(2); };
}

void grafiki::build_statement() {
    lblsezon = add<ui::Label>("lblsezon", ui::Rect{kMargin, kChartTop + kLabelDrop, 440, 20}, nullptr, "");
    auto* cash =
        add<ui::Frame>("frmnalichnie", ui::Rect{kMargin, 76, kStatementW, 20 + kCashLines * kLineHeight},
                       nullptr, "Наличные за сезон");
    const int aside_top = 76 + 28 + static_cast<int>(kCashLines) * kLineHeight;
    auto* aside = add<ui::Frame>("frmvne", ui::Rect{kMargin, aside_top, kStatementW, 20 + 2 * kLineHeight},
                                 nullptr, "Помимо наличных");
    statement_controls_ = {lblsezon, cash, aside};
    for (std::size_t i = 0; i < kStatementLines.size(); ++i) {
        const std::string key = kStatementLines[i].name;
        ui::Control* frame = i < kCashLines ? cash : aside;
        const int y = 20 + static_cast<int>(i < kCashLines ? i : i - kCashLines) * kLineHeight;
        add<ui::Label>("lbl" + key, ui::Rect{kMargin, y + kLabelDrop, 280, kLineHeight - kLabelDrop - 2},
                       frame, kLineCaptions[i]);
        auto* figure =
            add<ui::TextField>("txt" + key, ui::Rect{kFigureX, y, kStatementFigureW, kLineHeight - 2}, frame,
                               ui::fields::kFigure);
        figure->set_accessible_name(kLineCaptions[i]);
        statement_fields_.push_back(figure);
    }
    const int buttons_top = aside_top + 28 + 2 * kLineHeight;
    cmdprev = add<ui::Button>("cmdprev", ui::Rect{kMargin, buttons_top, 231, kButtonHeight}, nullptr,
                              "◀ Предыдущий сезон");
    cmdnext = add<ui::Button>("cmdnext", ui::Rect{kMargin + 239, buttons_top, 231, kButtonHeight}, nullptr,
                              "Следующий сезон ▶");
    cmdprev->set_shortcut("PgUp");
    cmdnext->set_shortcut("PgDown");
    cmdprev->on_click = [this] { step_season(-1); };
    cmdnext->on_click = [this] { step_season(1); };
    statement_controls_.push_back(cmdprev);
    statement_controls_.push_back(cmdnext);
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
    show_statement();
}

void grafiki::show_page(int page) {
    chdengi->set_visible(page == 0);
    chbirja->set_visible(page == 1);
    for (ui::Control* control : statement_controls_) control->set_visible(page == 2);
}

void grafiki::show_statement() {
    const auto& snaps = history().snapshots();
    if (chosen_ == 0) {
        lblsezon->set_caption("Ни один сезон ещё не закончился: итогов пока нет");
        for (ui::TextField* field : statement_fields_) field->set_text("");
        return;
    }
    lblsezon->set_caption("Итоги сезона: " + season_label(snaps[chosen_ - 1]));
    const Statement st = statement(history(), chosen_);
    for (std::size_t i = 0; i < kStatementLines.size(); ++i)
        statement_fields_[i]->set_number(st.*kStatementLines[i].amount);
}

void grafiki::step_season(int step) {
    const std::size_t count = history().snapshots().size();
    if (step < 0 && chosen_ > 1) --chosen_;
    if (step > 0 && chosen_ + 1 < count) ++chosen_;
    show_statement();
}

void grafiki::save_table() {
    const auto path = ui::save_file_box("Сохранить таблицу", "deltsar.csv");
    if (!path) return;
    const auto failure = write_history_csv(*path, history());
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
