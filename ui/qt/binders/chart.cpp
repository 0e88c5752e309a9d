// SPDX-License-Identifier: GPL-3.0-or-later
#include <QVariant>

#include "ui/chart.h"
#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/chart_drawing.h"
#include "ui/qt/sparkline_view.h"

namespace ui::qt {

namespace {

// The drawing of a chart with axes rides on its widget, which the chart module makes.
constexpr char kDrawingProperty[] = "deltsar_chart_drawing";

ChartDrawing* drawing_of(const QWidget& widget) {
    return static_cast<ChartDrawing*>(widget.property(kDrawingProperty).value<void*>());
}

class ChartBinder final : public Binder {
  public:
    // A chart without axes is small and may be on screen from the start: it needs no chart scene.
    QWidget* make(Control& control, QWidget* parent) const override {
        auto& chart = static_cast<Chart&>(control);
        if (!chart.style().axes) return new SparklineView(chart, parent);
        ChartDrawing* drawing = make_chart_drawing(chart, parent);
        if (!drawing) return new QWidget(parent);
        drawing->widget().setProperty(kDrawingProperty, QVariant::fromValue(static_cast<void*>(drawing)));
        return &drawing->widget();
    }

    void copy(Control& control, QWidget& widget) const override {
        if (auto* line = dynamic_cast<SparklineView*>(&widget)) {
            line->sync();
        } else if (ChartDrawing* drawing = drawing_of(widget)) {
            drawing->bind(static_cast<Chart&>(control));
            drawing->sync();
        }
    }

    // The small chart reads its chart's series as it paints; a chart with axes draws from lines of its own
    // and takes the next instance's chart at its first copy.
    bool holds_control(const Control& control) const override {
        return !static_cast<const Chart&>(control).style().axes;
    }

    // The readout tells the figures where a tooltip would cover it; the screen's hint line has the hint.
    QString tooltip(const Control&, const QWidget&) const override { return {}; }

    QWidget& pointer_area(QWidget& widget) const override {
        ChartDrawing* drawing = drawing_of(widget);
        return drawing ? drawing->inner() : widget;
    }

    std::vector<std::string> items(QWidget& widget) const override {
        if (auto* line = dynamic_cast<SparklineView*>(&widget)) return line->drawn_names();
        if (ChartDrawing* drawing = drawing_of(widget)) return drawing->drawn_names();
        return {};
    }
};

}  // namespace

const Binder& chart_binder() {
    static const ChartBinder binder;
    return binder;
}

}  // namespace ui::qt
