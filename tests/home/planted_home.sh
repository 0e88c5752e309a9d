#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A player's home planted for the test run, and the check that the run left it as it was: the settings
# file, twenty autosaves with their histories, and nothing added, removed or changed, byte for byte.
# `make test` runs ctest with HOME and every XDG base folder pointing into this home, so that a test that
# does not get places of its own writes here, and the check after all the tests finds it.
# Usage: planted_home.sh plant|check HOME SAVE
set -u
what=$1 home=$2 save=$3
manifest=$home.manifest

# Every entry with its kind, and every file's checksum.
describe() {
    (cd "$home" && find . -printf '%y %p\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

case $what in
plant)
    rm -rf "$home" && mkdir -p "$home/.config" "$home/.local/share/deltsar/autosave" || exit 1
    printf '[General]\nlanguage=ru\n\n[places]\nKapitor=@Rect(1 20 659 490)\n' >"$home/.config/org.example.deltsar.conf"
    for year in 1995 1996 1997 1998 1999; do
        for season in Весна Лето Осень Зима; do
            cp "$save" "$home/.local/share/deltsar/autosave/$year $season.dlr"
            printf 'deltsar-history 1\n' >"$home/.local/share/deltsar/autosave/$year $season.dlr.history"
        done
    done
    describe >"$manifest"
    ;;
check)
    if ! describe | diff -u "$manifest" - >&2; then
        echo "a test wrote into the home of whoever runs the tests ($home): the lines above are what changed" >&2
        exit 1
    fi
    echo "the planted home is as it was planted: $(grep -c '^f ' "$manifest") files"
    ;;
*)
    echo "usage: $0 plant|check HOME SAVE" >&2
    exit 2
    ;;
esac
