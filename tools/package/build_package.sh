#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages with Debian's own tools from a copy of the sources, so that
# the build leaves nothing in the working tree: OUT/deltsar_VERSION_ARCH.deb beside its debug symbols, the
# source package (.dsc, .orig.tar.xz made from the same copy, .debian.tar.xz), .buildinfo and .changes.
# The copy holds the files git knows, changed or new, not those it ignores (without git: all but the
# builds). The unit tests run during the build unless DEB_BUILD_OPTIONS has nocheck.
# Usage: [JOBS=N] build_package.sh [OUT]   (build/package by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/build/package}")
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
source=$out/deltsar-$upstream
rm -rf "$out"
mkdir -p "$source"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
    done | tar --null -T - -cf -) | tar -C "$source" -xf -
else
    tar -C "$root" --exclude='./build*' -cf - . | tar -C "$source" -xf -
fi
tar -C "$out" --exclude="deltsar-$upstream/debian" --sort=name --owner=0 --group=0 \
    -cJf "$out/deltsar_$upstream.orig.tar.xz" "deltsar-$upstream"
cd "$source"
dpkg-buildpackage --no-sign -j"${JOBS:-$(nproc)}" >"$out/build.log" 2>&1 || {
    tail -n 40 "$out/build.log"
    exit 1
}
rm -rf "$source"
ls "$out"/*.deb
