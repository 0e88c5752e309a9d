// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/charts/chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "ui/qt/charts/line_layer.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// What Qt's chart keeps clear on either side of an axis label, and a pixel for rounding.
constexpr double kLabelPadding = 4 * 2 + 1;
// Beyond this many points a line is drawn from the lowest and highest value of each stretch, which keeps
// its shape on the screen and the chart quick to open for a very long game.
constexpr std::size_t kMaxDrawnPoints = 1200;
// Ten colours apart in hue and in lightness, none too light for a white window or too dark for a black one,
// and told apart by the common kinds of colour blindness.
const std::array<QColor, 10> kLineColours{
    QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
    QColor(0x56, 0xB4, 0xE9), QColor(0xD5, 0x5E, 0x00), QColor(0xB8, 0xA2, 0x00), QColor(0x8C, 0x8C, 0x8C),
    QColor(0x88, 0x55, 0xBB), QColor(0x9A, 0x63, 0x24)};
// Up to this many seasons each is marked with a point on its line.
constexpr std::size_t kMarkedSeasons = 40;

QList<QPointF> drawn_points(const std::vector<double>& values) {
    QList<QPointF> points;
    const std::size_t n = values.size();
    auto keep = [&](std::size_t i) {
        if (points.isEmpty() || points.back().x() < static_cast<double>(i))
            points.append(QPointF(static_cast<double>(i), values[i]));
    };
    if (n <= kMaxDrawnPoints) {
        points.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) keep(i);
        return points;
    }
    const std::size_t stretch = (n + kMaxDrawnPoints / 2 - 1) / (kMaxDrawnPoints / 2);
    points.reserve(static_cast<qsizetype>(kMaxDrawnPoints + 2));
    keep(0);
    for (std::size_t from = 0; from < n; from += stretch) {
        const auto begin = values.begin() + static_cast<std::ptrdiff_t>(from);
        const auto [low, high] =
            std::minmax_element(begin, begin + static_cast<std::ptrdiff_t>(std::min(stretch, n - from)));
        const auto first = static_cast<std::size_t>(std::min(low, high) - values.begin());
        const auto second = static_cast<std::size_t>(std::max(low, high) - values.begin());
        keep(first);
        keep(second);
    }
    keep(n - 1);
    return points;
}

// An axis' labels, each with the value it stands at.
using AxisLabels = std::vector<std::pair<QString, double>>;

// Changes only the labels that differ, from the first that does on: a new season changes the last.
void show_labels(QCategoryAxis& axis, const AxisLabels& labels) {
    const QStringList shown = axis.categoriesLabels();
    std::size_t same = 0;
    while (same < labels.size() && same < static_cast<std::size_t>(shown.size()) &&
           shown[static_cast<qsizetype>(same)] == labels[same].first &&
           axis.endValue(labels[same].first) == labels[same].second)
        ++same;
    for (auto i = shown.size(); i-- > static_cast<qsizetype>(same);) axis.remove(shown[i]);
    for (std::size_t i = same; i < labels.size(); ++i) axis.append(labels[i].first, labels[i].second);
}

// How many labels fit on an axis `length` pixels long: Qt's chart gives each label an equal share of the
// axis (one share more than there are labels) and cuts a label longer than its share.
std::size_t labels_with_room(double length, double widest) {
    return static_cast<std::size_t>(std::max(0.0, std::floor(length / (widest + kLabelPadding)) - 1));
}

// Each shown year under its first season, every year or every 2nd, 5th, 10th… as the room allows, and the
// latest season under its name, never cut.
AxisLabels season_labels(const Chart& chart, double length, const QFont& font) {
    const std::size_t n = chart.points().size();
    if (n == 0) return {};
    const QString latest = qstr(chart.points().back());
    const std::vector<ChartTick>& years = chart.ticks();
    const QFontMetricsF metrics(font);
    double widest = metrics.boundingRect(latest).width();
    for (const ChartTick& year : years)
        widest = std::max(widest, metrics.boundingRect(qstr(year.label)).width());
    // The latest season takes one of the labels there is room for; a year nearer to it than a label is wide
    // gives way.
    const std::size_t room = labels_with_room(length, widest);
    const double per_point = length / std::max(1.0, static_cast<double>(n - 1));
    AxisLabels labels;
    if (room > 1) {
        std::size_t every = 1;
        for (std::size_t k = 1, power = 1; years.size() > (room - 1) * every; ++k) {
            if (k % 3 == 0) power *= 10;
            every = std::array<std::size_t, 3>{1, 2, 5}[k % 3] * power;
        }
        for (std::size_t y = 0; y < years.size(); y += every) {
            if (static_cast<double>(n - 1 - years[y].point) * per_point >= widest + kLabelPadding)
                labels.emplace_back(qstr(years[y].label), static_cast<double>(years[y].point));
        }
    }
    labels.emplace_back(latest, static_cast<double>(n - 1));
    return labels;
}

// A tick step of 1, 2 or 5 times a power of ten that gives about five ticks.
double nice_step(double span) {
    const double rough = span / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10 * power;
}

// The money axis always takes in zero, so that a value below it is drawn below the zero line; its figures
// are grouped by thousands.
void fill_money_axis(QCategoryAxis* axis, double low, double high) {
    const double step = std::max(1.0, nice_step(std::max(1.0, high - low)));
    const double first = std::floor(low / step) * step;
    const double last = std::max(first + step, std::ceil(high / step) * step);
    std::vector<std::int64_t> figures;
    for (double v = first; v <= last + step / 2; v += step) figures.push_back(std::llround(v));
    const std::vector<std::string> texts = axis_texts(figures);
    AxisLabels labels;
    for (std::size_t i = 0; i < figures.size(); ++i)
        labels.emplace_back(qstr(texts[i]), static_cast<double>(figures[i]));
    axis->setStartValue(first);
    show_labels(*axis, labels);
    axis->setRange(first, last);
}

QCategoryAxis* category_axis() {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The lowest and highest value from point `from` on, zero taken in.
std::pair<double, double> value_range(const std::vector<ChartSeries>& series, std::size_t from,
                                      std::pair<double, double> range) {
    for (const ChartSeries& line : series) {
        for (std::size_t i = from; i < line.values.size(); ++i) {
            range.first = std::min(range.first, line.values[i]);
            range.second = std::max(range.second, line.values[i]);
        }
    }
    return range;
}

bool marked(const ChartSeries& line) {
    return line.emphasized || line.values.size() <= kMarkedSeasons;
}

}  // namespace

ChartView::ChartView(Chart& chart, QWidget* parent) : QChartView(parent), chart_(&chart) {
    setRenderHint(QPainter::Antialiasing);
    this->chart()->setBackgroundRoundness(0);
    show_focus();
    if (!chart_->style().axes) this->chart()->setMargins(QMargins(0, 0, 0, 0));
    this->chart()->legend()->setVisible(chart_->style().legend);
    this->chart()->legend()->setAlignment(Qt::AlignRight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    crosshair_ = new QGraphicsLineItem(this->chart());
    crosshair_->setZValue(10);
    crosshair_->hide();
    layer_ = new LineLayer(*this->chart());
    connect(this->chart(), &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (!x_axis_) return;
        // A longer or shorter season axis has room for more or fewer labels.
        if (plot.width() != labelled_length_) show_season_labels(plot.width());
        layer_->lay_out(*x_axis_, *y_axis_, devicePixelRatioF());
    });
    follow_palette();
    readout_ = new QLabel(viewport());
    readout_->setObjectName("readout");
    readout_->setFrameShape(QFrame::Box);
    readout_->setAutoFillBackground(true);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setMargin(4);
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->hide();
}

// A chart out of sight waits: it is drawn when it is first shown.
void ChartView::sync() {
    if (!chart_->visible()) return;
    if (rebound_ || !built_ || shown_version_ != chart_->data_version()) {
        chart_->points();
        const bool grown = built_ && (rebound_ ? continues_drawn() : shown_whole_ == chart_->whole_version());
        rebound_ = false;
        if (grown)
            extend();
        else
            rebuild();
    } else if (shown_width_ != chart_->rect().w) {
        show_axes();
    }
    take_looks();
    show_state();
    show_readout(readout_at_);
    // A page drawn as it is first shown lays out its axes and legend now, not at the next turn of the event
    // loop, so that its first picture already has them.
    if (QGraphicsLayout* layout = chart()->layout()) layout->activate();
}

// A kept window's chart view serves the next instance of the charts screen: its lines stay drawn as long as
// the new chart's data is what they show, with points added at the end.
void ChartView::bind(Chart& chart) {
    if (&chart == chart_) return;
    chart_ = &chart;
    rebound_ = true;
    hovered_.reset();
    show_readout(std::nullopt);
}

// The new chart has the lines drawn, under the same names and strength, and every point drawn has the value
// it is drawn at.
bool ChartView::continues_drawn() const {
    const auto& series = chart_->series();
    if (series.size() != lines_.size() || chart_->points().size() < drawn_) return false;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (lines_[i]->name() != qstr(series[i].name) || looks_[i].emphasized != series[i].emphasized)
            return false;
        for (const QPointF& point : lines_[i]->points()) {
            if (series[i].values[static_cast<std::size_t>(point.x())] != point.y()) return false;
        }
    }
    return true;
}

// The new points at the end of each line; once a line holds twice what a rebuild draws of it, a rebuild
// thins it again.
void ChartView::extend() {
    const auto& series = chart_->series();
    const std::size_t count = chart_->points().size();
    for (const QLineSeries* line : lines_) {
        if (static_cast<std::size_t>(line->count()) + count - drawn_ > 2 * kMaxDrawnPoints) return rebuild();
    }
    shown_version_ = chart_->data_version();
    shown_whole_ = chart_->whole_version();
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The axes' new range lays the lines out once below: each point added would lay its line out again.
        const QSignalBlocker quiet(lines_[i]);
        for (std::size_t p = drawn_; p < count; ++p)
            lines_[i]->append(static_cast<double>(p), series[i].values[p]);
        lines_[i]->setPointsVisible(marked(series[i]));
    }
    range_ = value_range(series, drawn_, range_);
    drawn_ = count;
    show_axes();
}

// The labels that fit on a season axis `length` pixels long.
void ChartView::show_season_labels(double length) {
    labelled_length_ = length;
    // The axis moves its start to the end of a first category removed.
    x_axis_->setStartValue(0);
    show_labels(*x_axis_, season_labels(*chart_, length, x_axis_->labelsFont()));
}

// The axes for the points drawn and the chart's width, and the zero line across them.
void ChartView::show_axes() {
    shown_width_ = chart_->rect().w;
    fill_money_axis(y_axis_, range_.first, range_.second);
    // The money axis' labels decide how long the season axis is.
    if (QGraphicsLayout* layout = chart()->layout()) layout->activate();
    show_season_labels(chart()->plotArea().width());
    x_axis_->setRange(0, std::max<double>(1, static_cast<double>(chart_->points().size()) - 1));
    zero_->replace(1, QPointF(x_axis_->max(), 0));
    layer_->lay_out(*x_axis_, *y_axis_, devicePixelRatioF());
    setAccessibleDescription(qstr(chart_->hint() + "\n" + chart_->summary_text()));
}

void ChartView::rebuild() {
    built_ = true;
    shown_version_ = chart_->data_version();
    shown_whole_ = chart_->whole_version();
    drawn_ = chart_->points().size();
    range_ = value_range(chart_->series(), 0, {0, 0});
    QChart* c = chart();
    c->removeAllSeries();
    // The axes stay from one drawing to the next: the chart library removes an axis' labels from the scene
    // only at the event loop's next turn, and a picture taken before it would still show them.
    if (!x_axis_) {
        x_axis_ = category_axis();
        y_axis_ = category_axis();
        c->addAxis(x_axis_, Qt::AlignBottom);
        c->addAxis(y_axis_, Qt::AlignLeft);
        x_axis_->setVisible(chart_->style().axes);
        y_axis_->setVisible(chart_->style().axes);
    }
    QCategoryAxis* x = x_axis_;
    QCategoryAxis* y = y_axis_;

    const auto& series = chart_->series();
    lines_.assign(series.size(), nullptr);
    // The stronger lines (the player's companies) come first in the legend.
    legend_order_.resize(series.size());
    std::iota(legend_order_.begin(), legend_order_.end(), 0);
    std::stable_partition(legend_order_.begin(), legend_order_.end(),
                          [&series](std::size_t i) { return series[i].emphasized; });
    if (hovered_ && *hovered_ >= series.size()) hovered_.reset();
    for (std::size_t i : legend_order_) {
        auto* line = new QLineSeries;
        lines_[i] = line;
        line->setName(qstr(series[i].name));
        line->replace(drawn_points(series[i].values));
        // A short game's seasons show as points, its first season at all; a stronger line always has them.
        line->setPointsVisible(marked(series[i]));
        line->setColor(kLineColours[i % kLineColours.size()]);
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        for (QLegendMarker* marker : c->legend()->markers(line)) {
            connect(marker, &QLegendMarker::clicked, this, [this, i] { chart_->player_toggle(i); });
            connect(marker, &QLegendMarker::hovered, this, [this, i](bool on) {
                hovered_ = on ? std::optional(i) : std::nullopt;
                show_state();
            });
        }
    }
    auto* zero = zero_ = new QLineSeries;
    zero->setObjectName("zero");
    zero->append(0, 0);
    zero->append(0, 0);
    // Drawn over the lines, so that it shows even where a line runs along zero.
    c->addSeries(zero);
    zero->attachAxis(x);
    zero->attachAxis(y);
    for (QLegendMarker* marker : c->legend()->markers(zero)) marker->setVisible(false);
    std::vector<QLineSeries*> drawn;
    for (QAbstractSeries* line : c->series()) drawn.push_back(static_cast<QLineSeries*>(line));
    layer_->set_lines(std::move(drawn));
    follow_palette();
    show_axes();
}

// The chart wears the window's own colours rather than a stock theme: its background, text, axes and grid
// are the palette's, and they follow the palette when the desktop changes it.
void ChartView::follow_palette() {
    const QPalette& p = palette();
    const QColor text = p.color(QPalette::Text);
    const QColor base = p.color(QPalette::Base);
    const auto between = [&](double towards_text) {
        return QColor::fromRgbF(base.redF() + (text.redF() - base.redF()) * towards_text,
                                base.greenF() + (text.greenF() - base.greenF()) * towards_text,
                                base.blueF() + (text.blueF() - base.blueF()) * towards_text);
    };
    QChart* c = chart();
    c->setBackgroundBrush(base);
    c->setPlotAreaBackgroundVisible(false);
    c->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(between(0.5));
        axis->setGridLineColor(between(0.15));
    }
    crosshair_->setPen(QPen(p.color(QPalette::WindowText), 1, Qt::DotLine));
    if (zero_) zero_->setPen(QPen(text, 1, Qt::DashLine));
    layer_->repaint();
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // Only the drawing is touched: a view whose screen has gone may still be told of a change.
    if (event->type() == QEvent::PaletteChange) {
        follow_palette();
        // Qt's chart gives the legend markers its own colours again on a new palette.
        if (!lines_.empty()) show_state();
    }
}

// Which lines are on and which stand out, as the chart said at the last sync: a palette change may reach
// the view after its screen has gone.
void ChartView::take_looks() {
    looks_.clear();
    for (const ChartSeries& line : chart_->series()) looks_.push_back({line.visible, line.emphasized});
}

// Which lines are on and which stand out; a line switched off keeps its legend entry, greyed.
void ChartView::show_state() {
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        QLineSeries* line = lines_[i];
        line->setVisible(looks_[i].visible);
        // A legend entry under the pointer brings its line forward and lets the others fade.
        const bool faded = hovered_ && *hovered_ != i;
        QColor colour = kLineColours[i % kLineColours.size()];
        colour.setAlphaF(faded ? 0.25F : 1.0F);
        QPen pen = line->pen();
        pen.setColor(colour);
        pen.setWidthF(hovered_ == i ? 4.5 : looks_[i].emphasized ? 3.5 : 1.5);
        line->setPen(pen);
        for (QLegendMarker* marker : chart()->legend()->markers(line)) {
            marker->setVisible(true);
            marker->setBrush(colour);
            marker->setPen(QPen(colour));
            marker->setShape(looks_[i].emphasized ? QLegend::MarkerShapeCircle
                                                  : QLegend::MarkerShapeRectangle);
            QFont font = marker->font();
            font.setBold(looks_[i].emphasized);
            marker->setFont(font);
            QBrush label = marker->labelBrush();
            label.setColor(
                palette().color(looks_[i].visible ? QPalette::WindowText : QPalette::PlaceholderText));
            marker->setLabelBrush(label);
        }
    }
    layer_->repaint();
}

// The lines shown, under their legend names; the zero line has none.
std::vector<std::string> ChartView::drawn_names() const {
    std::vector<std::string> names;
    for (const QLineSeries* line : lines_) {
        if (line->isVisible()) names.push_back(line->name().toStdString());
    }
    return names;
}

// A line switched on or off changes what the readout tells.
void ChartView::show_readout(std::optional<std::size_t> index) {
    if (!index) {
        readout_at_.reset();
        crosshair_->hide();
        readout_->hide();
        return;
    }
    const std::size_t count = chart_->points().size();
    if (index && count > 0) index = std::min(*index, count - 1);
    readout_at_ = count > 0 ? index : std::nullopt;
    if (!readout_at_) {
        crosshair_->hide();
        readout_->hide();
        return;
    }
    const QRectF plot = chart()->plotArea();
    const double x = chart()->mapToPosition(QPointF(static_cast<double>(*readout_at_), 0)).x();
    crosshair_->setLine(x, plot.top(), x, plot.bottom());
    crosshair_->show();
    readout_->setText(qstr(chart_->readout_text(*readout_at_)));
    readout_->adjustSize();
    // Beside the crosshair, on the side with room.
    constexpr int kGap = 8;
    int left = static_cast<int>(x) + kGap;
    if (left + readout_->width() > static_cast<int>(plot.right()))
        left = static_cast<int>(x) - kGap - readout_->width();
    readout_->move(std::max(0, left), static_cast<int>(plot.top()) + kGap);
    readout_->show();
    readout_->raise();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const std::size_t count = chart_->points().size();
    if (count == 0 || !chart()->plotArea().contains(event->position())) return show_readout(std::nullopt);
    const double at = chart()->mapToValue(event->position()).x();
    show_readout(
        static_cast<std::size_t>(std::clamp<double>(std::round(at), 0, static_cast<double>(count - 1))));
}

void ChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    show_readout(std::nullopt);
}

// A closed screen's kept view shows no readout when it comes back, and reads nothing of the chart it served.
void ChartView::hideEvent(QHideEvent* event) {
    QChartView::hideEvent(event);
    show_readout(std::nullopt);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    const std::size_t count = chart_->points().size();
    const std::size_t last = count > 0 ? count - 1 : 0;
    const std::size_t at = readout_at_.value_or(last);
    switch (event->key()) {
        case Qt::Key_Left:
            return show_readout(readout_at_ && at > 0 ? at - 1 : at);
        case Qt::Key_Right:
            return show_readout(readout_at_ ? std::min(at + 1, last) : at);
        case Qt::Key_Home:
            return show_readout(0);
        case Qt::Key_End:
            return show_readout(last);
        case Qt::Key_Up:
            return pick_legend_entry(-1);
        case Qt::Key_Down:
            return pick_legend_entry(1);
        case Qt::Key_Space:
            if (hovered_ && chart_->style().legend) chart_->player_toggle(*hovered_);
            return;
        default:
            QChartView::keyPressEvent(event);
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    show_readout(readout_at_);
}

// The next or previous legend entry, brought forward as the pointer over it would; a chart without a
// legend has none to pick.
void ChartView::pick_legend_entry(int step) {
    if (legend_order_.empty() || !chart_->style().legend) return;
    const auto at =
        hovered_ ? std::find(legend_order_.begin(), legend_order_.end(), *hovered_) : legend_order_.end();
    const auto count = static_cast<std::ptrdiff_t>(legend_order_.size());
    std::ptrdiff_t next = at == legend_order_.end()
                              ? (step > 0 ? 0 : count - 1)
                              : std::clamp<std::ptrdiff_t>(at - legend_order_.begin() + step, 0, count - 1);
    hovered_ = legend_order_[static_cast<std::size_t>(next)];
    show_state();
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    show_focus();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    hovered_.reset();
    show_state();
    show_focus();
}

// The chart that has the keyboard is framed in the palette's highlight colour.
void ChartView::show_focus() {
    chart()->setBackgroundPen(hasFocus() ? QPen(palette().color(QPalette::Highlight), 2) : QPen(Qt::NoPen));
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) chart_->player_click();
}

}  // namespace ui::qt

// What the game looks up when it loads the module.
extern "C" Q_DECL_EXPORT ui::qt::ChartDrawing* deltsar_make_chart_drawing(ui::Chart& chart, QWidget* parent) {
    return new ui::qt::ChartView(chart, parent);
}
