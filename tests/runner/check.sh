#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The runner's own failures: each script here must fail with the line its first comment names, in both
# modes, and the usage errors must exit with 2.
set -u
runner=$(realpath "$1")
dir=$(cd "$(dirname "$0")" && pwd)
status=0
for script in "$dir"/*.scn; do
    wanted=$(sed -n '1s/^# expect-failure: //p' "$script")
    for mode in "" "--gui"; do
        output=$(cd "$dir" && QT_QPA_PLATFORM=offscreen "$runner" $mode "$(basename "$script")" 2>/dev/null)
        code=$?
        if [ "$code" != 1 ] || ! grep -qxF -- "$wanted" <<<"$output"; then
            echo "FAIL $(basename "$script") $mode: exit $code, output:"
            echo "$output"
            status=1
        fi
    done
done
for usage in "" "--shots" "--frobnicate x.scn" "--lang" "--lang de x.scn" "--layout" "--layout tiled x.scn"; do
    "$runner" $usage >/dev/null 2>&1
    if [ $? != 2 ]; then
        echo "FAIL usage error '$usage' did not exit with 2"
        status=1
    fi
done
# The scripts that must pass, each named on the command line with a leading "./".
for script in "$dir"/passing/*.scn; do
    for mode in "" "--gui"; do
        if ! output=$(cd "$dir/passing" && QT_QPA_PLATFORM=offscreen "$runner" $mode "./$(basename "$script")" 2>&1); then
            echo "FAIL passing/$(basename "$script") $mode:"
            echo "$output"
            status=1
        fi
    done
done
"$runner" "$dir/does-not-exist.scn" >/dev/null 2>&1
[ $? = 1 ] || { echo "FAIL a missing script is not a failure"; status=1; }
passed=$(grep -c . <<<"$(ls "$dir"/*.scn)")
[ $status = 0 ] && echo "runner failures: all $passed scripts fail as expected"
exit $status
