#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make shots: plays the tour through the layout check at 100% and 200%, in the light and in a dark
# palette, in Russian and (under en/) in English, and keeps one picture per screen: the one taken when the
# screen is first shown; and the one window (under docked/) at 1366×768 and 1920×1080, light and dark, a
# picture of the whole window at each snap. The main
# screen stands behind the first screens opened from it and is kept at its own snap. A contact sheet,
# index.html, shows every screen side by side in all eight looks.
# Usage: shots.sh LAYOUT-CHECK TOUR OUT-DIR
set -euo pipefail
check=$1 tour=$2 out=$3
main_screen=Kapitor
# Screens with pages of their own: each snap that shows one of them keeps it, a picture a page.
paged_screens=" grafiki "
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT

mapfile -t snaps < <(sed -n 's/^snap "\(.*\)"$/\1/p' "$tour")

# The pictures of one look, from RAW-DIR into DIR named by their snap.
keep_first_shown() {
  local from=$1 to=$2 snap file form
  local -A seen=()
  mkdir -p "$to"
  for snap in "${snaps[@]}"; do
    local -a fresh=()
    for file in "$from/$snap"-*.png; do
      [[ -e $file ]] || continue
      form=${file##*/"$snap"-}
      form=${form%.png}
      [[ -z ${seen[$form]:-} || $paged_screens == *" $form "* ]] && fresh+=("$form")
    done
    # The main screen waits for a snap where it is the only new screen.
    if ((${#fresh[@]} > 1)); then
      local -a others=()
      for form in "${fresh[@]}"; do [[ $form != "$main_screen" ]] && others+=("$form"); done
      fresh=("${others[@]}")
    fi
    for form in "${fresh[@]}"; do
      seen[$form]=1
      cp "$from/$snap-$form.png" "$to/$snap.png"
    done
  done
}

# A layout fault fails the run, after the pictures are written: they show it.
status=0
looks=("1:" "2:" "dark/1:--dark" "dark/2:--dark"
  "en/1:--lang en" "en/2:--lang en" "en/dark/1:--lang en --dark" "en/dark/2:--lang en --dark")
for look in "${looks[@]}"; do
  dir=${look%%:*} flag=${look#*:} scale=${dir##*/}
  rm -rf "${out:?}/$dir" "$raw/$dir"
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$check" $flag "$raw/$dir" "$tour" || status=1
  keep_first_shown "$raw/$dir" "$out/$dir"
done

# The one window, with the companions inside the main window, on a 1366×768 and a 1920×1080 desktop in the
# light and the dark palette: at each snap the picture of the whole window.
desktops=$(cd "$(dirname "$0")/../../tests/unit_qt" && pwd)
one_window_looks=("docked/1366:1366x768:" "docked/1920:1920x1080:" "docked/dark/1366:1366x768:--dark"
  "docked/dark/1920:1920x1080:--dark")
for look in "${one_window_looks[@]}"; do
  IFS=: read -r dir desktop flag <<<"$look"
  rm -rf "${out:?}/$dir" "$raw/$dir"
  mkdir -p "$out/$dir"
  QT_QPA_PLATFORM="offscreen:configfile=$desktops/desktop-$desktop.json" \
    "$check" --layout docked $flag "$raw/$dir" "$tour" || status=1
  for snap in "${snaps[@]}"; do
    [[ -e $raw/$dir/$snap-$main_screen.png ]] && cp "$raw/$dir/$snap-$main_screen.png" "$out/$dir/$snap.png"
  done
done

{
  echo '<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8"><title>Дельцарь: экраны</title>'
  echo '<style>body{font-family:sans-serif}td{vertical-align:top;padding:6px}img{display:block}</style></head><body>'
  echo '<table><tr><th></th><th>100%</th><th>200%</th><th>100%, тёмная</th><th>200%, тёмная</th>'
  echo '<th>100%, English</th><th>200%, English</th><th>100%, тёмная, English</th><th>200%, тёмная, English</th></tr>'
  for name in "${snaps[@]}"; do
    [[ -e $out/1/$name.png ]] || continue
    echo "<tr><th>$name</th>"
    for look in "${looks[@]}"; do
      dir=${look%%:*}
      echo "<td><a href=\"$dir/$name.png\"><img src=\"$dir/$name.png\" alt=\"$name\"></a></td>"
    done
    echo '</tr>'
  done
  echo '</table>'
  echo '<h2>Одно окно</h2><table><tr><th></th><th>1366×768</th><th>1920×1080</th><th>1366×768, тёмная</th><th>1920×1080, тёмная</th></tr>'
  for name in "${snaps[@]}"; do
    [[ -e $out/docked/1366/$name.png ]] || continue
    echo "<tr><th>$name</th>"
    for look in "${one_window_looks[@]}"; do
      dir=${look%%:*}
      echo "<td><a href=\"$dir/$name.png\"><img src=\"$dir/$name.png\" alt=\"$name\" width=\"480\"></a></td>"
    done
    echo '</tr>'
  done
  echo '</table></body></html>'
} >"$out/index.html"
echo "$(ls "$out"/1 | wc -l) screens in $out, contact sheet $out/index.html"
exit $status
