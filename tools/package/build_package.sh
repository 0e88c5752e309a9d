#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools from a copy of the sources, so that the build leaves
# nothing in the working tree: OUT/deltsar_VERSION_ARCH.deb beside its debug symbols, .buildinfo and .changes.
# The package is the game alone, so the copy leaves out the tests, whose scenarios write files while they run.
# Usage: build_package.sh [OUT]   (build/package by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/build/package}")
rm -rf "$out"
mkdir -p "$out/deltsar"
tar -C "$root" --exclude='./build*' --exclude=./.git --exclude=./tests -cf - . | tar -C "$out/deltsar" -xf -
cd "$out/deltsar"
dpkg-buildpackage --build=binary --no-sign -j"$(nproc)" >"$out/build.log" 2>&1 || {
    tail -n 40 "$out/build.log"
    exit 1
}
rm -rf "$out/deltsar"
ls "$out"/*.deb
