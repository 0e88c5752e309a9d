#include "ui/chart.h"

#include <cmath>

#include "ui/number_text.h"

namespace ui {

Chart::Chart(Form& form, std::string name, Rect rect, Control* container, ChartStyle style)
    : Control(form, std::move(name), ControlKind::chart, rect, container), style_(style) {}

void Chart::set_source(std::function<ChartData()> source) {
    source_ = std::move(source);
    refresh();
}

void Chart::refresh() {
    stale_ = true;
    ++data_version_;
    changed();
}

void Chart::fetch() const {
    if (!stale_) return;
    stale_ = false;
    ChartData fresh = source_ ? source_() : ChartData{};
    // A line the player switched off stays off when the next season's points come.
    if (fresh.series.size() == data_.series.size()) {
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

std::vector<std::string> Chart::visible_names() const {
    std::vector<std::string> names;
    for (const ChartSeries& line : series()) {
        if (line.visible) names.push_back(line.name);
    }
    return names;
}

std::string Chart::readout_text(std::size_t index) const {
    std::string text = points().at(index);
    for (const ChartSeries& line : series()) {
        if (line.visible && index < line.values.size())
            text += "\n" + line.name + ": " + number_text(std::llround(line.values[index]));
    }
    return text;
}

void Chart::player_click() {
    raise(on_click);
}

void Chart::player_toggle(std::size_t series) {
    fetch();
    ChartSeries& line = data_.series.at(series);
    line.visible = !line.visible;
    changed();
}

}  // namespace ui
