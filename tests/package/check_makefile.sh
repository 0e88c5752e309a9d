#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Makefile does before it builds: a user who is not root and lacks packages is shown one command
# that installs them all as root when pasted, without sudo, which a fresh Debian lacks; `make run` asks for
# the game's build packages only; the build takes as many jobs as `make -j N` or MAKEFLAGS gives, JOBS=N
# over both.
set -u
# Run from make (make test), the Makefile would take that make's -j and JOBS.
unset JOBS MAKEFLAGS MFLAGS MAKELEVEL
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
chmod +x "$fake/id"
passed=0
failed=0
pass_if() {
    if eval "$1"; then passed=$((passed + 1)); else failed=$((failed + 1)); printf '%s\n%s\n' "$2" "$3"; fi
}

out=$(PATH="$fake:$PATH" make -s --no-print-directory -C "$root" deps PACKAGES="cmake no-such-package-a no-such-package-b" 2>/dev/null)
status=$?
want="Missing packages. Install them as root (su asks for root's password):
  su -c 'apt-get update && apt-get install -y --no-install-recommends no-such-package-a no-such-package-b'"
pass_if '[ $status != 0 ] && [ "$out" = "$want" ]' "status $status, printed:" "$out"

# The packages each target asks for, from what make would run.
asked() { make -n --no-print-directory -C "$root" "$@" | sed -n 's/.*for p in \([^;]*\); do.*/\1/p' | head -1; }
game=$(asked run)
tests=$(asked test)
for package in libgtest-dev lintian xvfb openbox debhelper; do
    pass_if '! grep -qw -- "$package" <<<"$game" && grep -qw -- "$package" <<<"$tests"' \
        "make run asks for $package or make test does not:" "run: $game"
done
for package in qt6-base-dev libqt6opengl6-dev libxcb1-dev; do
    pass_if 'grep -qw -- "$package" <<<"$game"' "make run does not ask for $package:" "$game"
done

# The package's Build-Depends and what `make run` installs for the game's build are the same packages, but
# for the compiler, which a build daemon has anyway, and what the game needs only to run.
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$root/debian/control" | sed 's/^Build-Depends://' |
    tr ',' '\n' | sed 's/[(<].*//; s/ //g' | grep -v -e '^$' -e '^debhelper-compat$' -e '^[A-Z]' | sort)
package=$(asked package)
for needed in $build_depends; do
    pass_if 'grep -qw -- "$needed" <<<"$package"' "make package does not install the Build-Depends $needed:" "$package"
done
for needed in $game; do
    case $needed in g++ | make | fonts-dejavu-core | qt6-translations-l10n) continue ;; esac
    pass_if 'grep -qxF -- "$needed" <<<"$build_depends"' "the game's build needs $needed, which is no Build-Depends:" \
        "$build_depends"
done

# The -j the build gets from each command line: "WANT|ARGS", MAKEFLAGS=... going into the environment.
cases=("3|-j3" "3|-j 3" "2|MAKEFLAGS=-j2" "5|-j3 JOBS=5" "5|JOBS=5" "$(nproc)|" "$(nproc)|-j")
for case in "${cases[@]}"; do
    want=${case%%|*}
    read -ra args <<<"${case#*|}"
    env_args=()
    [[ ${args[0]:-} == MAKEFLAGS=* ]] && { env_args=("${args[0]}"); args=("${args[@]:1}"); }
    got=$(env "${env_args[@]}" make -n --no-print-directory -C "$root" all "${args[@]}" |
        sed -n 's/^MAKEFLAGS= cmake --build build -j \([0-9]*\)$/\1/p')
    pass_if '[ "$got" = "$want" ]' "make all ${case#*|}: -j $got, not $want" ""
done
echo "makefile: $passed passed, $failed failed"
[ $failed = 0 ]
