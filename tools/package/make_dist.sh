#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release tarball: the committed files of the version's tag v<VERSION> (HEAD while there is none, or REF
# when given), OUT/deltsar-VERSION.tar.xz, and the same files without debian/ as the Debian source
# package's OUT/deltsar_VERSION.orig.tar.xz. The game is built from the tarball's files alone to check it;
# --configure-only only configures it, in seconds.
# Usage: make_dist.sh [--configure-only] OUT [REF]
set -euo pipefail
configure_only=false
[ "${1:-}" = --configure-only ] && { configure_only=true; shift; }
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "$1")
version=$(sed -n 's/^project(deltsar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
ref=${2:-}
if [ -z "$ref" ]; then
    ref=HEAD
    git -C "$root" rev-parse -q --verify "refs/tags/v$version" >/dev/null && ref=v$version
fi
name=deltsar-$version
rm -rf "$out"
mkdir -p "$out"
# Every file bears the commit's time, in both tarballs: one commit gives the same tarballs.
git -C "$root" archive --format=tar --prefix="$name/" "$ref" | xz -6 >"$out/$name.tar.xz"
mkdir "$out/check"
tar -C "$out/check" -xJf "$out/$name.tar.xz"
tar -C "$out/check" --exclude="$name/debian" --sort=name --owner=0 --group=0 \
    --mtime="@$(git -C "$root" log -1 --format=%ct "$ref")" -cJf "$out/deltsar_$version.orig.tar.xz" "$name"
built() {
    cmake -S "$out/check/$name" -B "$out/check/build" -DDELTSAR_GAME_ONLY=ON &&
        { $configure_only || cmake --build "$out/check/build" -j "${JOBS:-$(nproc)}" --target deltsar deltsar-charts; }
}
built >"$out/check/build.log" 2>&1 || {
    tail -n 20 "$out/check/build.log"
    echo "the tarball of $ref does not build" >&2
    exit 1
}
rm -rf "$out/check"
echo "$out/$name.tar.xz ($ref), $out/deltsar_$version.orig.tar.xz"
