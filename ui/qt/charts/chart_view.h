// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QLineSeries>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class QCategoryAxis;
class QGraphicsLineItem;
class QLabel;

#include "ui/chart.h"
#include "ui/qt/chart_drawing.h"

namespace ui::qt {

class LineLayer;

// The widget of a chart control: one line series per model series, the zero line, the season axis and the
// money axis; legend clicks and clicks on the chart go back to the model. Hovering, or the left and right
// keys while it has the focus, show a readout of the nearest season that stays until the pointer leaves; the
// up and down keys pick a legend entry as hovering it does, and the space bar switches its line.
class ChartView final : public QChartView, public ChartDrawing {
  public:
    ChartView(Chart& chart, QWidget* parent);
    QWidget& widget() override { return *this; }
    QWidget& inner() override { return *viewport(); }
    void bind(Chart& chart) override;
    void sync() override;
    std::vector<std::string> drawn_names() const override;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool continues_drawn() const;
    void rebuild();
    void follow_palette();
    void extend();
    void show_axes();
    void show_season_labels(double length);
    void take_looks();
    void show_state();
    void show_readout(std::optional<std::size_t> index);
    void show_focus();
    void pick_legend_entry(int step);

    Chart* chart_;
    std::vector<QLineSeries*> lines_;        // the model's series in order, the zero line apart
    std::vector<std::size_t> legend_order_;  // the model's series in the legend's order
    struct Look {
        bool visible;
        bool emphasized;
    };
    std::vector<Look> looks_;  // each line's, as the model had it at the last sync
    QGraphicsLineItem* crosshair_;
    LineLayer* layer_;
    QLabel* readout_;
    std::optional<std::size_t> readout_at_;  // the season the readout tells, while shown
    std::optional<std::size_t> hovered_;     // the line whose legend entry is under the pointer or picked
    QCategoryAxis* x_axis_ = nullptr;
    QCategoryAxis* y_axis_ = nullptr;
    QLineSeries* zero_ = nullptr;
    std::size_t drawn_ = 0;                  // the points the lines cover
    std::pair<double, double> range_{0, 0};  // the lowest and highest value drawn, zero taken in
    std::size_t shown_version_ = 0;
    std::size_t shown_whole_ = 0;
    int shown_width_ = 0;
    double labelled_length_ = 0;  // the season axis' length its labels were chosen for
    bool built_ = false;
    bool rebound_ = false;  // the view serves a new chart, whose data it has not yet compared with its lines
};

}  // namespace ui::qt
