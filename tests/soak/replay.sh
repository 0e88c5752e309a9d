#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A soak writes down what it did as a scenario script; that script must play the same game again, without a
# single unexpected dialog, headless and through the real widgets alike.
set -u
soak=$(realpath "$1")
runner=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
for seed in 21 22 23; do
    "$soak" --steps 1500 --seed "$seed" --script "$work/soak-$seed.scn" >/dev/null || { echo "soak $seed failed"; status=1; }
    for mode in "" "--gui"; do
        rm -f ./*.dlr
        QT_QPA_PLATFORM=offscreen "$runner" $mode "$work/soak-$seed.scn" >"$work/out" 2>/dev/null ||
            { echo "replay of seed $seed $mode:"; cat "$work/out"; status=1; }
    done
done
[ $status = 0 ] && echo "3 passed, 0 failed"
exit $status
