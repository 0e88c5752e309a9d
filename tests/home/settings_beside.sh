#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game beside settings that are no file: a pipe in the settings file's place and a folder in its
# lock's place never hold up `--version`, and, for root, a link from the settings to a device made here
# leaves the device a device after the game has started and kept its language.
# Usage: settings_beside.sh DELTSAR WORK
set -u
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work/config" "$work/data" "$work/dev" || exit 1
settings=$work/config/org.example.deltsar.conf
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
status=0

mkfifo "$settings" && mkdir "$settings.lock" || exit 1
if ! timeout 20 "$game" --version >/dev/null; then
    echo "--version beside a pipe for settings and a folder for their lock did not end at once"
    status=1
fi
[ -p "$settings" ] && [ -d "$settings.lock" ] || { echo "the pipe or the lock folder was touched"; status=1; }

if [ "$(id -u)" != 0 ]; then
    echo "skipped the device: only root may make a device node"
    exit $status
fi
rm -rf "$settings" "$settings.lock"
mknod "$work/dev/zero" c 1 5 && ln -s "$work/dev/zero" "$settings" || exit 1
# The game keeps the language it is given before its first window, and then plays on until stopped.
timeout 5 "$game" --lang en >/dev/null 2>&1
if [ ! -c "$work/dev/zero" ] || [ "$(readlink "$settings")" != "$work/dev/zero" ]; then
    echo "the settings' link to a device replaced the device or the link"
    status=1
fi
exit $status
