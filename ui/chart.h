#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace ui {

// One line of a chart: a value for every point of the chart's axis.
struct ChartSeries {
    std::string name;
    std::vector<double> values;
    bool visible = true;
    bool emphasized = false;  // drawn stronger than the others
};

struct ChartStyle {
    bool legend = true;  // a legend whose entries switch their lines on and off
    bool axes = true;
};

// A line chart over named points (the seasons). The value axis always takes in zero, and a chart with
// axes draws the zero line.
class Chart : public Control {
  public:
    Chart(Form& form, std::string name, Rect rect, Control* container, ChartStyle style);

    const ChartStyle& style() const { return style_; }
    const std::vector<std::string>& points() const { return points_; }
    const std::vector<ChartSeries>& series() const { return series_; }
    // Grows by one each time set_data replaces the points and series, so a backend redraws only then.
    std::size_t data_version() const { return data_version_; }
    // New points and lines; while the number of lines stays, each keeps whether it is switched on.
    void set_data(std::vector<std::string> points, std::vector<ChartSeries> series);
    // The names of the lines shown, in order.
    std::vector<std::string> visible_names() const;
    // What hovering point `index` of a series tells: "Наличные, Весна 1999: 100000".
    std::string point_text(std::size_t series, std::size_t index) const;

    std::function<void()> on_click;
    void player_click();
    // The player's click on a legend entry switches its line on or off.
    void player_toggle(std::size_t series);

  private:
    ChartStyle style_;
    std::vector<std::string> points_;
    std::vector<ChartSeries> series_;
    std::size_t data_version_ = 0;
};

}  // namespace ui
