#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a warning from man or troff and names the game, in the C locale (where
# troff has no Cyrillic letters) as in a UTF-8 one.
# Usage: check_manual.sh PAGE
set -u
page=$1
failed=0
for locale in C C.UTF-8; do
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    text=$(LC_ALL=$locale MANWIDTH=80 man -l "$page" 2>/dev/null)
    [ -z "$warnings" ] || { failed=$((failed + 1)); printf 'in %s:\n%s\n' "$locale" "$warnings"; }
    grep -Eq 'deltsar +\(Dealtsar\) +is' <<<"$text" || { failed=$((failed + 1)); echo "in $locale the page does not name the game"; }
done
echo "manual: $((4 - failed)) passed, $failed failed"
[ $failed = 0 ]
