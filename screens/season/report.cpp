#include "screens/season/report.h"

#include <memory>
#include <utility>

#include "base/number_text.h"
#include "base/say.h"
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

int lines_bottom(int lines) {
    return kLinesTop + lines * kLineHeight;
}

ui::Rect button_place(int lines) {
    return {kWidth - kMargin - kOkWidth, lines_bottom(lines) + kSpacing, kOkWidth, kButtonHeight};
}

ui::Size report_size(int lines) {
    return {kWidth, lines_bottom(lines) + kSpacing + kButtonHeight + kMargin};
}

// The lines' names, made once: the report is built anew every season.
const std::string& line_name(int index) {
    static const auto names = [] {
        std::array<std::string, et::kMostLines> all;
        for (int i = 0; i < et::kMostLines; ++i) all[static_cast<std::size_t>(i)] = ui::array_element("t", i);
        return all;
    }();
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

et::et()
    : Form(kName, words::say("report", "Итоги сезона:"), report_size(kLaidOutLines),
           {.task_bar_entry = false, .window_outlives_instance = true, .beside_raiser = true}) {
    heading_ = add<ui::Label>("lblitogi", ui::Rect{kMargin, kMargin, kWidth - 2 * kMargin, kRowHeight},
                              nullptr, caption());
    for (int i = 0; i < kMostLines; ++i) {
        const ui::Rect place{kMargin, lines_bottom(i), kWidth - 2 * kMargin, kLineHeight};
        lines_[static_cast<std::size_t>(i)] =
            add<ui::TextField>(line_name(i), place, nullptr, ui::fields::kText);
        if (i >= kLaidOutLines) lines_[static_cast<std::size_t>(i)]->set_visible(false);
    }
    cmdok_ = add<ui::Button>("cmdok", button_place(kLaidOutLines), nullptr, "OK");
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

void et::hold_lines(int count) {
    for (int i = held_; i < count; ++i) lines_[static_cast<std::size_t>(i)]->set_visible(true);
    held_ = count;
    cmdok_->set_rect(button_place(count));
    set_size(report_size(count));
}

bool show_season_report(SeasonReport report) {
    const std::shared_ptr<ui::Form> shown = ui::screen<et>().shared_from_this();
    auto& screen = static_cast<et&>(*shown);
    screen.set_season(report.season, report.year);
    for (std::size_t i = 0; i < report.lines.size(); ++i)
        screen.write_line(static_cast<int>(i), std::move(report.lines[i]));
    shown->show_modal();
    shown->discard();
    return !ui::Program::current().ended();
}
