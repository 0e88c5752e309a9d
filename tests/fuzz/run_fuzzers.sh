#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer for the same time, one after another, even after one has found a fault, and ends in
# failure when any did: what each found is in FOUND/NAME, its failing input in FOUND/NAME-crash-*.
# Usage: run_fuzzers.sh SECONDS FOUND NAME:FUZZER:SEEDS:MAX_LEN ...
set -u
seconds=$1 found=$2
shift 2
failed=()
for target in "$@"; do
    IFS=: read -r name fuzzer seeds max_len <<<"$target"
    mkdir -p "$found/$name"
    echo "== $name"
    "$fuzzer" "$found/$name" "$seeds" -max_total_time="$seconds" -max_len="$max_len" \
        -artifact_prefix="$found/$name-" || failed+=("$name")
done
if ((${#failed[@]})); then
    echo "the fuzzers found faults: ${failed[*]} (inputs in $found)"
    exit 1
fi
echo "every fuzzer ran $seconds s without a fault"
