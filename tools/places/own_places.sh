#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a home and each of the desktop's base folders of its own, made afresh under DIR, so
# that what the game saves, autosaves and keeps as settings while it is measured or photographed stays in
# the build tree, never in the home of whoever runs it.
# Usage: own_places.sh DIR COMMAND [ARGUMENT...]
set -eu
dir=$1
shift
rm -rf "$dir"
mkdir -p "$dir/home" "$dir/data" "$dir/config" "$dir/cache" "$dir/state"
dir=$(cd "$dir" && pwd)
export HOME=$dir/home XDG_DATA_HOME=$dir/data XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache \
    XDG_STATE_HOME=$dir/state
exec "$@"
