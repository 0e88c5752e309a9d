#!/usr/bin/env bash
# Runs the Qt unit tests named by FILTER on a private X server with a window manager framing the windows.
# Usage: run_on_x.sh TESTS FILTER
set -u
tests=$1
filter=$2
source "$(dirname "$0")/../private_x.sh"
trap 'kill "$manager" 2>/dev/null; end_private_x' EXIT
openbox >/dev/null 2>&1 &
manager=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
# The session bus library keeps a buffer for the life of the program when no bus answers.
printf 'leak:libdbus-1.so\n' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks
DELTSAR_DESKTOP=x11 "$tests" --gtest_filter="$filter"
