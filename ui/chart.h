// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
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

// A point of the axis that starts a group of points (a year of seasons), under the group's name.
struct ChartTick {
    std::size_t point;
    std::string label;
};

// What a chart draws: the names of its points (the seasons), the points that start a year, and its lines.
struct ChartData {
    std::vector<std::string> points;
    std::vector<ChartTick> ticks;
    std::vector<ChartSeries> series;
};

struct ChartStyle {
    bool legend = true;  // a legend whose entries switch their lines on and off
    bool axes = true;
};

// A line chart over named points (the seasons). The value axis always takes in zero, and a chart with
// axes draws the zero line. Its data comes from a source and is fetched only when someone reads it: the
// season's end renews the main screen's chart each season, and headless nobody draws it.
class Chart : public Control {
  public:
    Chart(Form& form, std::string name, Rect rect, Control* container, ChartStyle style);

    const ChartStyle& style() const { return style_; }
    const std::vector<std::string>& points() const;
    const std::vector<ChartTick>& ticks() const;
    const std::vector<ChartSeries>& series() const;
    // Grows by one each time the source has new data, so a backend redraws only then.
    std::size_t data_version() const { return data_version_; }
    // Grows by one each time the data is fetched whole; between two, the chart only gained points at its end.
    std::size_t whole_version() const { return whole_version_; }
    void set_source(std::function<ChartData()> source);
    // A source that can give the points from `from` on alone, so that a chart can grow by them.
    void set_source(std::function<ChartData(std::size_t from)> source);
    // The source has new data. While the number of lines stays, each keeps whether it is switched on.
    void refresh();
    // The source has new points at the end. Only they are fetched while the lines keep their names and
    // strength; a chart nobody has read yet, or a line renamed (a stake bought), is fetched whole.
    void grow();
    // The names of the lines shown, in order.
    std::vector<std::string> visible_names() const;
    // What the readout over point `index` tells: the season, then each shown line's figure on a line.
    std::string readout_text(std::size_t index) const;
    // What a screen reader tells of the whole chart: its seasons, then each line's first, last, lowest and
    // highest figure on a line.
    std::string summary_text() const;

    std::function<void()> on_click;
    void player_click();
    // The player's click on a legend entry switches its line on or off.
    void player_toggle(std::size_t series);
    // Shows only the lines drawn stronger, or all of them again.
    void show_only_emphasized(bool only);

  private:
    void fetch() const;
    bool append(ChartData tail);

    ChartStyle style_;
    std::function<ChartData()> source_;
    std::function<ChartData(std::size_t from)> tail_source_;
    mutable ChartData data_;
    mutable bool stale_ = false;
    std::size_t data_version_ = 0;
    mutable std::size_t whole_version_ = 0;
};

// Figures as a chart's money axis writes them, all in one manner: digits grouped by thousands in the marks
// of the player's language ("10 000 000" with thin spaces in Russian, "10,000,000" in English), or, when the
// largest is a million or more and all are whole tens of thousands, in millions ("1,5 млн", "1.5M").
std::vector<std::string> axis_texts(const std::vector<std::int64_t>& figures);

}  // namespace ui
