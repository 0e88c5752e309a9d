#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every scenario played in English, its texts unchecked, while the runner lists each text a screen or a box
# shows that is still in Russian. The scripts play in a copy of their folders, so that the files they write
# never meet those of the same scripts run at the same time in Russian.
# Usage: find_russian.sh RUNNER SCENARIOS-DIR WORK-DIR
set -u
runner=$1
scenarios=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
cp -a "$scenarios" "$work/scenarios"
cd "$work/scenarios" || exit 1
mapfile -t scripts < <(find . -name '*.scn' | sort)
"$runner" --lang en --find-russian "${scripts[@]}"
