#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's texts gathered afresh from every folder whose texts the player reads into the catalogues in
# OUT-DIR: deltsar_en.ts, every text in English, and deltsar_ru.ts, only the texts with a count in their
# Russian forms. `say` and `SAY_LATER` are the game's own names for Qt's translate and QT_TRANSLATE_NOOP.
# Without source locations a change elsewhere in a file leaves a catalogue as it is, and texts gone from the
# game go from it too, so that its diffs show only texts that changed.
# Usage: gather.sh LUPDATE SOURCE-DIR OUT-DIR
set -eu
lupdate=$1
out=$(realpath "$3")
cd "$2"
options=(-tr-function-alias translate+=say,QT_TRANSLATE_NOOP+=SAY_LATER -locations none -no-obsolete
    -source-language ru_RU app screens game ui art base)
"$lupdate" "${options[@]}" -target-language en_GB -ts "$out/deltsar_en.ts"
"$lupdate" "${options[@]}" -pluralonly -target-language ru_RU -ts "$out/deltsar_ru.ts"
