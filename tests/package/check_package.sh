#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does (without its unit tests, which `make test` runs anyway)
# and checks it by the distribution's rules: lintian finds no error, warning, info or pedantic tag in the
# source package or the binary one, the game is where Debian keeps games, stripped, with its manual
# page, changelog, desktop entry, metadata and icons, it declares what it needs to run, and its upstream
# version is the game's.
# Usage: check_package.sh OUT VERSION
set -u
out=$1
version=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck bash "$root/tools/package/build_package.sh" "$out" >/dev/null ||
    exit 1
deb="$out/deltsar_${version}-1_$(dpkg --print-architecture).deb"
status=0
fail() { echo "$*"; status=1; }

[ -f "$deb" ] || { echo "no package $deb: the changelog's version is not the game's ($version)"; ls "$out"; exit 1; }
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$out"/*.changes ||
    fail "lintian found tags"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/games/deltsar ./usr/lib/deltsar/libdeltsar-charts.so ./usr/share/man/man6/deltsar.6.gz \
    ./usr/share/doc/deltsar/changelog.Debian.gz ./usr/share/doc/deltsar/copyright \
    ./usr/share/applications/org.example.deltsar.desktop ./usr/share/metainfo/org.example.deltsar.metainfo.xml \
    ./usr/share/mime/packages/org.example.deltsar.xml \
    ./usr/share/icons/hicolor/scalable/apps/deltsar.svg \
    ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/deltsar.png; do
    grep -qxF "$path" <<<"$contents" || fail "missing from the package: $path"
done
grep -E 'deltsar-(scenario|layout-check|soak|bench|unit-tests)|/usr/bin/' <<<"$contents" &&
    fail "the package holds a tool of the build or a program outside /usr/games"

unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
for binary in usr/games/deltsar usr/lib/deltsar/libdeltsar-charts.so; do
    file -b "$unpacked/$binary" | grep -q ', stripped' || fail "not stripped: $binary"
done

# The save file's type, as shared-mime-info's own tool builds the database from the package's XML alone: a
# file manager then knows a .dlr as a saved game.
mime="$out/mime-root/mime"
rm -rf "$out/mime-root" && mkdir -p "$mime/packages"
cp "$unpacked/usr/share/mime/packages/org.example.deltsar.xml" "$mime/packages/"
XDG_DATA_DIRS="$out/mime-root" update-mime-database "$mime" 2>&1 | grep . &&
    fail "update-mime-database found faults in the save file's type"
grep -qxF '50:application/x-deltsar-save:*.dlr' "$mime/globs2" || fail "a .dlr is not application/x-deltsar-save"
grep -qxF 'application/x-deltsar-save:deltsar' "$mime/icons" || fail "the save file's type has not the game's icon"

# One application id: the desktop entry's name and window class, the metadata's id and what it launches.
id=org.example.deltsar
grep -qxF "StartupWMClass=$id" "$root/data/$id.desktop" || fail "the desktop entry's window class is not $id"
grep -qF "<id>$id</id>" "$root/data/$id.metainfo.xml" || fail "the metadata's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/data/$id.metainfo.xml" ||
    fail "the metadata does not launch $id.desktop"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6charts6 fonts-dejavu-core qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "the package does not recommend qt6-wayland, without which Qt plays on Wayland only through XWayland"
[ $status = 0 ] && echo "package $(basename "$deb"): passed"
exit $status
