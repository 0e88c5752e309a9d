#pragma once

#include <QChartView>
#include <QLineSeries>
#include <cstddef>
#include <vector>

#include "ui/chart.h"
#include "ui/qt/chart_drawing.h"

namespace ui::qt {

// The widget of a chart control: one line series per model series, the zero line, the season axis and the
// money axis; legend clicks and clicks on the chart go back to the model.
class ChartView final : public QChartView, public ChartDrawing {
  public:
    ChartView(Chart& chart, QWidget* parent);
    QWidget& widget() override { return *this; }
    QWidget& inner() override { return *viewport(); }
    void sync() override;
    std::vector<std::string> drawn_names() const override;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void rebuild();
    void show_state();

    Chart& chart_;
    std::vector<QLineSeries*> lines_;  // the model's series in order, the zero line apart
    std::size_t shown_version_ = 0;
    bool built_ = false;
};

}  // namespace ui::qt
