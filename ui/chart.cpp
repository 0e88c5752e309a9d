#include "ui/chart.h"

#include <cmath>

#include "ui/number_text.h"

namespace ui {

Chart::Chart(Form& form, std::string name, Rect rect, Control* container, ChartStyle style)
    : Control(form, std::move(name), ControlKind::chart, rect, container), style_(style) {}

void Chart::set_data(std::vector<std::string> points, std::vector<ChartSeries> series) {
    // A line the player switched off stays off when the next season's points come.
    if (series.size() == series_.size()) {
        for (std::size_t i = 0; i < series.size(); ++i) series[i].visible = series_[i].visible;
    }
    points_ = std::move(points);
    series_ = std::move(series);
    ++data_version_;
    changed();
}

std::vector<std::string> Chart::visible_names() const {
    std::vector<std::string> names;
    for (const ChartSeries& line : series_) {
        if (line.visible) names.push_back(line.name);
    }
    return names;
}

std::string Chart::point_text(std::size_t series, std::size_t index) const {
    const ChartSeries& line = series_.at(series);
    return line.name + ", " + points_.at(index) + ": " +
           number_text(static_cast<std::int64_t>(std::llround(line.values.at(index))));
}

void Chart::player_click() {
    raise(on_click);
}

void Chart::player_toggle(std::size_t series) {
    ChartSeries& line = series_.at(series);
    line.visible = !line.visible;
    changed();
}

}  // namespace ui
