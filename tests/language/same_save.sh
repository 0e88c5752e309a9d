#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game played in English and in Russian by the same clicks and draws is saved byte for byte alike, its
# history beside it too but for the game's identity, and the game saved in English loads in Russian in both
# of the runner's modes.
# Usage: same_save.sh RUNNER WORK-DIR
set -u
runner=$1
work=$2
rm -rf "$work" && mkdir -p "$work/scratch"
cp "$(dirname "$0")"/same_save/*.scn "$work"/
status=0
fail() { echo "$*"; status=1; }

for language in en ru; do
    "$runner" --lang "$language" "$work/play_and_save.scn" || fail "the game in $language did not play through"
    for file in igra.dlr igra.dlr.history; do
        mv "$work/scratch/$file" "$work/scratch/${file/igra/$language}" || fail "no $file saved in $language"
    done
done
cmp "$work/scratch/en.dlr" "$work/scratch/ru.dlr" || fail "the .dlr file saved in English differs from the Russian one"
# Each game has an identity of its own, on the history's second line.
cmp <(sed 2d "$work/scratch/en.dlr.history") <(sed 2d "$work/scratch/ru.dlr.history") ||
    fail "the .dlr.history file saved in English differs from the Russian one"
for mode in "" --gui; do
    QT_QPA_PLATFORM=offscreen "$runner" $mode "$work/load_english_save.scn" ||
        fail "the game saved in English does not load in Russian ${mode:+(${mode#--})}"
done
[ $status = 0 ] && echo "same save in English and Russian: passed"
exit $status
