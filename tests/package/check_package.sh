#!/usr/bin/env bash
# Builds the Debian package into a temporary directory and checks that the game, its desktop entry, its
# metadata and its icons are where the desktop looks for them, and that it declares what it needs to run.
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/deltsar_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
status=0
for path in ./usr/bin/deltsar ./usr/lib/deltsar/libdeltsar-charts.so ./usr/share/applications/org.example.deltsar.desktop \
    ./usr/share/metainfo/org.example.deltsar.metainfo.xml ./usr/share/doc/deltsar/copyright ./usr/share/icons/hicolor/scalable/apps/deltsar.svg \
    ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/deltsar.png; do
    grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
done
for unwanted in deltsar-scenario deltsar-unit-tests; do
    if grep -q "$unwanted" <<<"$contents"; then echo "the package holds $unwanted"; status=1; fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6charts6 fonts-dejavu-core qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed: $depends"; status=1; }
done
[ $status = 0 ] && echo "package $(basename "$deb"): 1 passed, 0 failed"
exit $status
