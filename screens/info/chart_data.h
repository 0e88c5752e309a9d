#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/history.h"
#include "ui/chart.h"

// What the charts draw from the history: the seasons as the axis, one line per figure.
struct ChartData {
    std::vector<std::string> points;
    std::vector<ui::ChartSeries> series;
};

// Fortune, cash, deposit, loan and real estate over the whole game.
ChartData money_chart(const History& history);
// The ten companies' values; a company the player holds a stake in is drawn stronger and shows the stake.
ChartData exchange_chart(const History& history);
// The fortune over the last `seasons` snapshots, for the main screen.
ChartData fortune_chart(const History& history, std::size_t seasons);
