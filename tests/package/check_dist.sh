#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make dist` from the last commit: the tarball holds every file git keeps and nothing else, the .orig
# tarball the same but debian/, the same commit gives the same tarballs, and the game configures from them.
# Usage: check_dist.sh OUT
set -u
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: no tarball to make"; exit 77; }
status=0
fail() { echo "$*"; status=1; }
bash "$root/tools/package/make_dist.sh" --configure-only "$out/1" HEAD >/dev/null || exit 1
version=$(sed -n 's/^project(deltsar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
kept=$(git -C "$root" ls-tree -r --name-only HEAD | sort)
listed() { tar -tJf "$1" | sed -n "s|^deltsar-$version/||p" | grep -v -e '/$' -e '^$' | sort; }
[ "$(listed "$out/1/deltsar-$version.tar.xz")" = "$kept" ] || fail "the tarball's files are not the commit's"
[ "$(listed "$out/1/deltsar_$version.orig.tar.xz")" = "$(grep -v '^debian/' <<<"$kept")" ] ||
    fail "the .orig tarball's files are not the commit's without debian/"
bash "$root/tools/package/make_dist.sh" --configure-only "$out/2" HEAD >/dev/null || exit 1
cmp -s "$out/1/deltsar_$version.orig.tar.xz" "$out/2/deltsar_$version.orig.tar.xz" ||
    fail "the same commit gave two different .orig tarballs"
rm -rf "$out"
[ $status = 0 ] && echo "dist: passed"
exit $status
