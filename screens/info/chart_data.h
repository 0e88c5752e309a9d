// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/history.h"
#include "ui/chart.h"

// What the charts draw from the history: the seasons as the axis, one line per figure.
// Each gives the points from the snapshot `from` on, a year's tick where one begins: 0 for the whole game.
// Fortune, cash, deposit, loan and real estate over the whole game.
ui::ChartData money_chart(const History& history, std::size_t from = 0);
// The ten companies' values; a company the player holds a stake in is drawn stronger and shows the stake.
ui::ChartData exchange_chart(const History& history, std::size_t from = 0);
// The fortune over the last `seasons` snapshots, for the main screen.
ui::ChartData fortune_chart(const History& history, std::size_t seasons);
