// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/say.h"

namespace ui {

// Keeps a chart's data as a copy of what its source returns, filled on demand. A refresh only
// marks the copy stale and tells the backend; the next reader passes through fetch, which calls
// the source. Growing joins just the new points to a current copy and falls back to a refresh when
// they do not fit. The readout, the summary and the axis texts turn the figures into words for the
// player.
Chart::Chart(Form& form, std::string name, Rect rect, Control* container, ChartStyle style)
    : Control(form, std::move(name), ControlKind::chart, rect, container), style_(style) {}

void Chart::set_source(std::function<ChartData()> source) {
    source_ = std::move(source);
    refresh();
}

void Chart::set_source(std::function<ChartData(std::size_t from)> source) {
    tail_source_ = std::move(source);
    // A lambda without parameters picks the other overload, so this does not call itself. A whole
    // fetch is then the tail source asked from point 0.
    set_source([this] { return tail_source_(0); });
}

void Chart::refresh() {
    stale_ = true;
    ++data_version_;
    changed();
}

void Chart::grow() {
    // A stale chart is not asked for a tail, because its count of points may be out of date. With
    // 8 points held, the source is asked from index 8, the first new one.
    if (stale_ || !tail_source_ || !append(tail_source_(data_.points.size()))) return refresh();
    ++data_version_;
    changed();
}

bool Chart::append(ChartData tail) {
    // The checks all come before the first change, so a refused tail leaves the data whole for the
    // refresh that follows.
    if (tail.series.size() != data_.series.size()) return false;
    for (std::size_t i = 0; i < tail.series.size(); ++i) {
        const ChartSeries& old = data_.series[i];
        if (tail.series[i].name != old.name || tail.series[i].emphasized != old.emphasized) return false;
    }
    // Ticks of the tail count from its own first point: tick 0 of a tail joined to 8 points
    // becomes tick 8. The offset must be taken before the points are added.
    const std::size_t offset = data_.points.size();
    for (ChartTick& tick : tail.ticks) data_.ticks.push_back({tick.point + offset, std::move(tick.label)});
    for (std::string& point : tail.points) data_.points.push_back(std::move(point));
    for (std::size_t i = 0; i < tail.series.size(); ++i) {
        std::vector<double>& values = data_.series[i].values;
        values.insert(values.end(), tail.series[i].values.begin(), tail.series[i].values.end());
    }
    return true;
}

void Chart::fetch() const {
    if (!stale_) return;
    // Cleared before the source is called, so that a source which reads this chart gets the old
    // data instead of calling itself without end.
    stale_ = false;
    ++whole_version_;
    ChartData fresh = source_ ? source_() : ChartData{};
    // A line the player switched off stays off when the next season's points come.
    if (fresh.series.size() == data_.series.size()) {
        // Lines are matched by position, so a renamed one keeps its switch too.
        for (std::size_t i = 0; i < fresh.series.size(); ++i)
            fresh.series[i].visible = data_.series[i].visible;
    }
    data_ = std::move(fresh);
}

const std::vector<std::string>& Chart::points() const {
    fetch();
    return data_.points;
}

const std::vector<ChartSeries>& Chart::series() const {
    fetch();
    return data_.series;
}

const std::vector<ChartTick>& Chart::ticks() const {
    fetch();
    return data_.ticks;
}

std::vector<std::string> Chart::visible_names() const {
    std::vector<std::string> names;
    for (const ChartSeries& line : series()) {
        if (line.visible) names.push_back(line.name);
    }
    return names;
}

std::string Chart::readout_text(std::size_t index) const {
    // An index past the last point throws std::out_of_range; a line with too few values is merely
    // left out below.
    std::string text = points().at(index);
    for (const ChartSeries& line : series()) {
        if (line.visible && index < line.values.size())
            text += "\n" + line.name + ": " + base::figure_text(std::llround(line.values[index]));
    }
    return text;
}

std::string Chart::summary_text() const {
    if (points().empty()) return words::say("chart", "Сезонов пока нет");
    std::string text = points().front() + " — " + points().back();
    for (const ChartSeries& line : series()) {
        if (line.values.empty()) continue;
        // The skip above matters: front, back and both iterators need at least one value. Lines
        // switched off are told here too, unlike in the readout.
        const auto [low, high] = std::minmax_element(line.values.begin(), line.values.end());
        text += "\n" + words::say("chart", "%1: первое %2, последнее %3, наименьшее %4, наибольшее %5")
                           .arg(line.name)
                           .arg(base::figure_text(std::llround(line.values.front())))
                           .arg(base::figure_text(std::llround(line.values.back())))
                           .arg(base::figure_text(std::llround(*low)))
                           .arg(base::figure_text(std::llround(*high)))
                           .str();
    }
    return text;
}

void Chart::player_click() {
    raise(on_click);
}

void Chart::player_toggle(std::size_t series) {
    // Before the first read there are no lines to switch, and at would throw.
    fetch();
    ChartSeries& line = data_.series.at(series);
    line.visible = !line.visible;
    changed();
}

namespace {

constexpr std::int64_t kMillion = 1000000;
constexpr std::int64_t kHundredth = kMillion / 100;

// The axes set every figure in groups, in the marks of the player's language.
std::string grouped(std::int64_t n) {
    return base::grouped_text(n, base::thousands_mark());
}

std::string millions(std::int64_t n) {
    // The sign is set apart because -500 000 has a whole part of 0, which would lose it. For 1 050
    // 000 this gives 105: whole part 1 and 05 after the mark; 1 500 000 gives 150, whose last zero
    // is dropped.
    const std::int64_t hundredths = (n < 0 ? -n : n) / kHundredth;
    std::string text = (n < 0 ? "-" : "") + grouped(hundredths / 100);
    if (const std::int64_t cents = hundredths % 100; cents != 0) {
        text += std::string(base::decimal_mark()) + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return words::say("chart", "%1 млн").arg(text);
}

}  // namespace

std::vector<std::string> axis_texts(const std::vector<std::int64_t>& figures) {
    bool in_millions = false;
    bool whole = true;
    for (std::int64_t n : figures) {
        // One figure of a million puts the whole set in millions, unless one is no multiple of 10
        // 000: 500 000 and 1 000 000 become 0.5 and 1 million, but 333 333 beside 1 000 000 keeps
        // both in full digits.
        in_millions = in_millions || n >= kMillion || n <= -kMillion;
        whole = whole && n % kHundredth == 0;
    }
    std::vector<std::string> texts;
    for (std::int64_t n : figures)
        texts.push_back(n == 0 ? "0" : in_millions && whole ? millions(n) : grouped(n));
    return texts;
}

void Chart::show_only_emphasized(bool only) {
    fetch();
    // Without the restriction, lines that the player switched off come back as well.
    for (ChartSeries& line : data_.series) line.visible = !only || line.emphasized;
    changed();
}

}  // namespace ui
