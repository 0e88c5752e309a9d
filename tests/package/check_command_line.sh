#!/usr/bin/env bash
# What `deltsar` answers on the terminal: its options, a wrong one, Qt's own, and a start without a desktop.
# Usage: check_command_line.sh DELTSAR VERSION
set -u
game=$1
version=$2
failed=0
passed=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# No desktop at all, unless a case names one.
desktop=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# check STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: the exit status, and a pattern that must match the whole
# of each stream ('' for an empty one).
check() {
    local want_status=$1 want_out=$2 want_err=$3
    shift 3
    local out err status
    out=$(env "${desktop[@]}" "$game" "$@" 2>"$errors")
    status=$?
    err=$(cat "$errors")
    if [ "$status" = "$want_status" ] && [[ "$out" =~ ^$want_out$ ]] && [[ "$err" =~ ^$want_err$ ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'deltsar %s: status %s, out:\n%s\nerr:\n%s\n' "$*" "$status" "$out" "$err"
    fi
}

usage='Использование: deltsar \[ПАРАМЕТР\]\.\.\..*-h, --help.*-v, --version.*-platform.*'
licence="Дельцарь $version
Дельцарь — свободная программа: её можно распространять и изменять
по лицензии GPL-3\.0-or-later\. Гарантий на неё нет никаких\."
hint='Подробнее: deltsar --help'
no_desktop='deltsar: игре нужен графический рабочий стол; запустите её в сеансе X11 или Wayland \(там заданы переменные DISPLAY или WAYLAND_DISPLAY\)'

check 0 "$usage" '' --help
check 0 "$usage" '' -h
check 0 "$usage" '' -style Fusion --help
check 0 "$licence" '' --version
check 0 "$licence" '' -v
check 2 '' "deltsar: неизвестный параметр «--bogus»
$hint" --bogus
check 2 '' "deltsar: неизвестный параметр «-x»
$hint" -reverse -x
check 2 '' "deltsar: лишний аргумент «vtoraia\.dlr»
$hint" igra.dlr vtoraia.dlr
check 2 '' "deltsar: лишний аргумент «igra\.dlr»
$hint" --continue igra.dlr
# Without any display, and with one that is not there.
check 1 '' "$no_desktop"
check 1 '' "$no_desktop" -style=Fusion -reverse
check 1 '' "$no_desktop" --continue
check 1 '' "$no_desktop" -style Fusion igra.dlr
desktop=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999)
check 1 '' "$no_desktop"
echo "command line: $passed passed, $failed failed"
[ $failed = 0 ]
