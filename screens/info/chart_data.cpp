// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/chart_data.h"

#include <array>

#include "game/ended_season.h"
#include "game/history_fields.h"
#include "game/items.h"

namespace {

// The money page's lines, by the history's own names; each line takes its field's caption.
const std::array<const char*, 7> kMoneyLines{"chistiikapital", "sostoianie",  "nalichnie", "bank",
                                             "kredit",         "nedvizimost", "akcii"};

// One axis label per snapshot from `from` on. `from` must not exceed snaps.size(): the subtraction
// is unsigned and would wrap to a huge reserve.
std::vector<std::string> season_points(const Snapshots& snaps, std::size_t from) {
    std::vector<std::string> points;
    points.reserve(snaps.size() - from);
    for (std::size_t i = from; i < snaps.size(); ++i)
        points.push_back(shown_ended_season(ended_season(snaps[i])));
    return points;
}

// The first point and each point where a new year begins, under the year; `window` starts a chart at
// `from`, where a tail only goes on with it. A point is of the year of the season it ended.
std::vector<ui::ChartTick> year_ticks(const Snapshots& snaps, std::size_t from, bool window = false) {
    std::vector<ui::ChartTick> ticks;
    const auto year = [&snaps](std::size_t i) { return ended_season(snaps[i]).god; };
    for (std::size_t i = from; i < snaps.size(); ++i) {
        // Testing i == 0 first keeps year(i - 1) inside the history. With snapshots of years 1, 1,
        // 2 and `from` 1, a tail gets a single tick at point 1, while a window gets ticks at
        // points 0 and 1. Tick positions count from `from`, as the points do.
        if (i == 0 || (window && i == from) || year(i) != year(i - 1))
            ticks.push_back({i - from, std::to_string(year(i))});
    }
    return ticks;
}

// Reads one figure from each snapshot and widens it to double; it starts at the same `from` as
// season_points, so values and axis labels pair up by index.
template <class Read>
std::vector<double> values(const Snapshots& snaps, std::size_t from, Read read) {
    std::vector<double> line;
    line.reserve(snaps.size() - from);
    for (std::size_t i = from; i < snaps.size(); ++i) line.push_back(static_cast<double>(read(snaps[i])));
    return line;
}

// `name` must be a field the history knows, because the lookup result is dereferenced without a
// test.
ui::ChartSeries field_line(const Snapshots& snaps, std::size_t from, const char* name) {
    const HistoryField& field = *find_history_field(name);
    return {.name = shown_caption(field),
            .values = values(snaps, from, [&field](const Snapshot& s) { return field.value(s); })};
}

}  // namespace

ui::ChartData money_chart(const History& history, std::size_t from) {
    const auto& snaps = history.snapshots();
    ui::ChartData data{.points = season_points(snaps, from), .ticks = year_ticks(snaps, from), .series = {}};
    for (const char* name : kMoneyLines) data.series.push_back(field_line(snaps, from, name));
    return data;
}

ui::ChartData exchange_chart(const History& history, std::size_t from) {
    const auto& snaps = history.snapshots();
    ui::ChartData data{.points = season_points(snaps, from), .ticks = year_ticks(snaps, from), .series = {}};
    for (std::size_t c = 0; c < kCompanies; ++c) {
        // The stake is that of the newest snapshot even when `from` asks only for a tail, so a
        // line's name and emphasis describe the present holding. A stake of 25 adds " (25%)" to
        // the name; with 0, or with no snapshots, the plain name stays.
        const i32 stake = snaps.empty() ? 0 : snaps.back().pr[c];
        std::string name(kCompanyInfo[c].shown);
        if (stake > 0) name += " (" + std::to_string(stake) + "%)";
        data.series.push_back(
            {.name = name,
             .values = values(snaps, from, [c](const Snapshot& s) { return s.stoimost[c]; }),
             .emphasized = stake > 0});
    }
    return data;
}

ui::ChartData fortune_chart(const History& history, std::size_t seasons) {
    const auto& snaps = history.snapshots();
    // The test avoids an unsigned wrap in a short game: 10 snapshots and 4 seasons start at 6,
    // while 3 snapshots start at 0.
    const std::size_t from = snaps.size() > seasons ? snaps.size() - seasons : 0;
    ui::ChartData data{
        .points = season_points(snaps, from), .ticks = year_ticks(snaps, from, true), .series = {}};
    data.series.push_back(field_line(snaps, from, "sostoianie"));
    return data;
}
