#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `deltsar` answers on the terminal: its options, a wrong one, Qt's own, and a start without a desktop;
# in the language the player chose, remembered or the desktop prefers.
# Usage: check_command_line.sh DELTSAR VERSION
set -u
game=$1
version=$2
failed=0
passed=0
errors=$(mktemp)
config=$(mktemp -d)
trap 'rm -f "$errors"; rm -rf "$config"' EXIT
# No desktop at all, unless a case names one.
desktop=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# A Russian desktop and settings that remember no language, unless a case names them.
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "XDG_CONFIG_HOME=$config/untouched")

# check STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: the exit status, and a pattern that must match the whole
# of each stream ('' for an empty one).
check() {
    local want_status=$1 want_out=$2 want_err=$3
    shift 3
    local out err status
    out=$(env "${desktop[@]}" env "${language[@]}" "$game" "$@" 2>"$errors")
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

usage_en='Usage: deltsar \[OPTION\]\.\.\..*--lang LANG.*-h, --help.*-v, --version.*-platform.*'
usage_ru='Использование: deltsar \[ПАРАМЕТР\]\.\.\..*--lang ЯЗЫК.*'
no_desktop_en='deltsar: the game needs a graphical desktop; start it in an X11 or Wayland session \(where DISPLAY or WAYLAND_DISPLAY is set\)'
desktop=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# The language from the command line, read before any answer wherever it stands.
check 0 "$usage_en" '' --lang en --help
check 0 "$usage_en" '' --help --lang=en
check 0 "Dealtsar $version
.+" '' --lang en --version
check 2 '' "deltsar: unknown option “--bogus”
More: deltsar --help" --lang en --bogus
check 0 "$usage_ru" '' --lang=ru --help
check 0 "$usage_en" '' --lang EN --help
check 0 "$usage_en" '' --lang=en_GB --help
check 0 "$usage_en" '' --lang en-US --help
check 0 "$usage_ru" '' --lang RU_ru.UTF-8 --help
check 2 '' 'deltsar: неизвестный язык «de»; игра говорит на ru и en' --lang de
check 2 '' 'deltsar: после «--lang» нужен язык: ru, en или auto' --lang
# The desktop's languages in order, LANGUAGE first: the first the game speaks; one that names neither gets
# English, except the languages whose speakers commonly read Russian.
language=(-u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage_en" '' --help
check 2 '' 'deltsar: unknown language “de”; the game speaks ru and en' --lang=de
check 0 "$usage_ru" '' --lang ru --help
language=(-u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de:en "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage_en" '' --help
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage_en" '' --help
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage_en" '' --help
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=uk_UA.UTF-8 "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage" '' --help
language=(-u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de:ru:en "XDG_CONFIG_HOME=$config/untouched")
check 0 "$usage" '' --help
[ -e "$config/untouched" ] && { failed=$((failed + 1)); echo "a start without a chosen language wrote the settings"; }
# A language the player chose to start with is remembered over the desktop's; one asked for an answer only
# is not.
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "XDG_CONFIG_HOME=$config/chosen")
check 0 "$usage_en" '' --lang en --help
check 0 "$usage" '' --help
check 1 '' "$no_desktop_en" --lang en -style Fusion
check 0 "$usage_en" '' --help
check 1 '' "$no_desktop_en"
grep -qx 'language=en' "$config/chosen/org.example.deltsar.conf" || { failed=$((failed + 1)); echo "no language=en in the settings"; }
language=(-u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "XDG_CONFIG_HOME=$config/chosen")
check 1 '' "$no_desktop" --lang=ru
check 0 "$usage" '' --help
check 0 "$usage_en" '' --lang en --help
check 0 "$usage" '' --help
# "--lang auto" forgets the remembered choice: the desktop decides again.
check 1 '' "$no_desktop_en" --lang auto
check 0 "$usage_en" '' --help
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "XDG_CONFIG_HOME=$config/chosen")
check 0 "$usage" '' --help
grep -qx 'language=auto' "$config/chosen/org.example.deltsar.conf" || { failed=$((failed + 1)); echo "no language=auto in the settings"; }
echo "command line: $passed passed, $failed failed"
[ $failed = 0 ]
