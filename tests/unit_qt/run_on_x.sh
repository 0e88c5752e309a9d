#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Qt unit tests named by FILTER on a private X server with a window manager framing the windows,
# of the size SCREEN (WxH, 1600x1000 unless given) at the scale SCALE (1 unless given).
# Usage: run_on_x.sh TESTS FILTER [SCREEN [SCALE]]
set -u
tests=$1
filter=$2
x_screen=${3:-1600x1000}
export QT_SCALE_FACTOR=${4:-1}
source "$(dirname "$0")/../private_x.sh"
trap end_private_x EXIT
start_window_manager
# The session bus library keeps a buffer for the life of the program when no bus answers.
printf 'leak:libdbus-1.so\n' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks
DELTSAR_DESKTOP=x11 "$tests" --gtest_filter="$filter"
