#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues hold what the game says, no more and no less: gathered afresh they come out unchanged, with
# no warning and no text left untranslated. A merge that put a text into another context, a text added
# without its English, or one gone from the game all show here as the difference.
# Usage: catalogue_current.sh LUPDATE SOURCE-DIR WORK-DIR
set -u
lupdate=$1
source=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
cp "$source"/translations/deltsar_*.ts "$work"/
status=0
bash "$source/tools/translations/gather.sh" "$lupdate" "$source" "$work" >"$work/lupdate.log" 2>&1 || status=1
if grep -i 'warning\|error' "$work/lupdate.log"; then status=1; fi
for catalogue in "$work"/deltsar_*.ts; do
    name=$(basename "$catalogue")
    diff -u "$source/translations/$name" "$catalogue" || { echo "$name is not what the game says"; status=1; }
    if grep -n 'type="unfinished"' "$catalogue"; then echo "$name has texts without a translation"; status=1; fi
done
[ $status = 0 ] && echo "catalogues current: passed" ||
    echo "make translations gathers them afresh; then translate every text it marks unfinished"
exit $status
