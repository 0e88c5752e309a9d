#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package as a Debian build daemon does: in a fresh minimal Debian 12 chroot, with the
# Build-Depends alone installed and none of the packages they only recommend, from the committed sources.
# Needs root and the network to the Debian archive; takes a few minutes. Prints each step's time.
# Usage: [JOBS=N] buildd_check.sh CHROOT-DIR [COMMIT]   (HEAD by default; CHROOT-DIR is made afresh; N
# jobs build, all the cores by default)
set -euo pipefail
dir=$(realpath -m "$1")
commit=${2:-HEAD}
root=$(cd "$(dirname "$0")/../.." && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "buildd_check.sh: debootstrap and chroot need root" >&2; exit 1; }

step() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}
in_chroot() { chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

rm -rf "$dir"
step debootstrap debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.debootstrap.log"
mount -t proc proc "$dir/proc"
trap 'umount "$dir/proc"' EXIT
# The source as `make dist` packs it, and the .orig tarball from it.
upstream=$(git -C "$root" show "$commit:debian/changelog" | sed -n '1s/.*(\(.*\)-[^-]*).*/\1/p')
mkdir -p "$dir/build"
git -C "$root" archive --prefix="deltsar-$upstream/" "$commit" | tar -C "$dir/build" -xf -
tar -C "$dir/build" --exclude="deltsar-$upstream/debian" -cJf "$dir/build/deltsar_$upstream.orig.tar.xz" \
    "deltsar-$upstream"
step build-essential in_chroot apt-get install -y --no-install-recommends build-essential
step build-dep in_chroot sh -c 'cd /build/deltsar-* && apt-get build-dep -y --no-install-recommends ./'
step dpkg-buildpackage in_chroot sh -c 'cd /build/deltsar-* && dpkg-buildpackage --no-sign -j"$0"' "${JOBS:-$(nproc)}"
ls "$dir"/build/*.deb
