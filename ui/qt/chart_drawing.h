// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace ui {
class Chart;
}

namespace ui::qt {

// A chart with axes and legend, drawn with the chart library in a module of its own that is loaded with the
// first such chart: the game starts, and mostly plays, without the chart library in memory.
class ChartDrawing {
  public:
    virtual ~ChartDrawing() = default;
    virtual QWidget& widget() = 0;
    // The inner area, which takes the pointer.
    virtual QWidget& inner() = 0;
    // The drawing serves the chart of the next instance of its screen, whose window was kept; what it
    // already draws stays as far as the new chart's data goes on from it.
    virtual void bind(Chart& chart) = 0;
    // Redraws what the model's chart has changed.
    virtual void sync() = 0;
    // The names of the lines drawn, as the legend gives them.
    virtual std::vector<std::string> drawn_names() const = 0;
};

// A new drawing of the chart under `parent`, owned by it; none when the chart module cannot be loaded.
ChartDrawing* make_chart_drawing(Chart& chart, QWidget* parent);

}  // namespace ui::qt
