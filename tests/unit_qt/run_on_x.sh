#!/usr/bin/env bash
# Runs the Qt unit tests named by FILTER on a private X server with a window manager framing the windows.
# Usage: run_on_x.sh TESTS FILTER
set -u
tests=$1
filter=$2
source "$(dirname "$0")/../private_x.sh"
trap end_private_x EXIT
start_window_manager
# The session bus library keeps a buffer for the life of the program when no bus answers.
printf 'leak:libdbus-1.so\n' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks
DELTSAR_DESKTOP=x11 "$tests" --gtest_filter="$filter"
