#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's set-up on a fresh minimal Debian 12 chroot, from a clean clone of a repository: git and make
# first, then `make run` as root (which installs the game's build packages only and, with no desktop in the
# chroot, ends at once), `make test` as root, and `make test` from another clone by a user who is not root.
# Prints each step's time and the packages `make run` installed. Needs root and the network to the Debian
# archive; takes a while.
# Usage: [JOBS=N] fresh_machine_check.sh CHROOT-DIR [REPOSITORY [BRANCH]]   (this one's, main)
set -euo pipefail
dir=$(realpath -m "$1")
repo=$(realpath "${2:-$(dirname "$0")/../..}")
branch=${3:-main}
jobs=${JOBS:-$(nproc)}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "fresh_machine_check.sh: debootstrap and chroot need root" >&2; exit 1; }

step() {
    local name=$1 start=$SECONDS status=0
    shift
    echo "== $name"
    "$@" || status=$?
    echo "== $name: $((SECONDS - start)) s, status $status"
    return $status
}
as() {
    local user=$1
    shift
    chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        su -s /bin/sh "$user" -c "$*"
}
installed() { chroot "$dir" dpkg-query -W -f='${Package}\n' | sort; }

rm -rf "$dir"
step debootstrap debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.debootstrap.log"
mount -t proc proc "$dir/proc"
mount -t tmpfs tmpfs "$dir/dev/shm"
trap 'umount "$dir/dev/shm" "$dir/proc"' EXIT
git clone -q --branch "$branch" "$repo" "$dir/root/deltsar"
chroot "$dir" useradd -m player
git clone -q --branch "$branch" "$repo" "$dir/home/player/deltsar"
chroot "$dir" chown -R player: /home/player/deltsar

step git-and-make as root apt-get install -y git make
installed >"$dir.before-run"
step "make run (root)" as root "cd /root/deltsar && make run JOBS=$jobs" || true
installed >"$dir.after-run"
echo "make run installed $(comm -13 "$dir.before-run" "$dir.after-run" | wc -l) packages:"
comm -13 "$dir.before-run" "$dir.after-run" | tr '\n' ' '
echo
ls -a "$dir/tmp" >"$dir.tmp-before-test"
step "make test (root)" as root "cd /root/deltsar && make test JOBS=$jobs"
step "make test (player)" as player "cd ~/deltsar && make test JOBS=$jobs"
step "make package (player)" as player "cd ~/deltsar && make package JOBS=$jobs"
echo "left in /tmp by the tests and the package:"
ls -a "$dir/tmp" | comm -13 "$dir.tmp-before-test" -
