#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with a save file on its command line opens on that game: on a private X server,
# the main window comes up without the name question; a file that is no save is told and the questions follow.
# Usage: check_open_file.sh DELTSAR SAVE-FILE
set -u
game=$1
save=$2
source "$(dirname "$0")/../private_x.sh"
trap 'kill "$game_pid" 2>/dev/null; end_private_x' EXIT

# The titles of the game's shown windows, once one named WANT is up (or after thirty seconds: a sanitizer build
# on a loaded machine starts slowly).
titles_once() {
    for _ in $(seq 300); do
        names=$(xdotool search --onlyvisible --pid "$game_pid" --name '.' getwindowname %@ 2>/dev/null)
        grep -qxF "$1" <<<"$names" && break
        sleep 0.1
    done
    printf '%s\n' "$names"
}

status=0
# The titles it looks for are the Russian ones, whatever the desktop running the test speaks.
LANGUAGE=ru "$game" "$save" >"$work/out" 2>&1 &
game_pid=$!
names=$(titles_once "Дельцарь 3.0")
grep -qxF "Дельцарь 3.0" <<<"$names" || { echo "no main screen for $save: $names"; status=1; }
grep -qxF "Имя" <<<"$names" && { echo "the name question came up although $save was opened"; status=1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null

printf 'не игра\n' >"$work/plokhoi.dlr"
LANGUAGE=ru "$game" "$work/plokhoi.dlr" >"$work/out" 2>&1 &
game_pid=$!
names=$(titles_once "Ошибка загрузки")
grep -qxF "Ошибка загрузки" <<<"$names" || { echo "no load error for a file that is no save: $names"; status=1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null

[ $status = 0 ] && echo "open a save from the command line: 2 passed, 0 failed"
exit $status
