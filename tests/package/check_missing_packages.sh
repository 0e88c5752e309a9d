#!/usr/bin/env bash
# A player who is not root and lacks packages is shown one command that installs them all when pasted.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
chmod +x "$fake/id"
out=$(PATH="$fake:$PATH" make -s --no-print-directory -C "$root" deps PACKAGES="cmake no-such-package-a no-such-package-b" 2>/dev/null)
status=$?
want="Missing packages. Install them with:
  sudo apt-get update && sudo apt-get install -y no-such-package-a no-such-package-b"
if [ $status != 0 ] && [ "$out" = "$want" ]; then
    echo "missing packages: 1 passed, 0 failed"
else
    printf 'status %s, printed:\n%s\n' "$status" "$out"
    exit 1
fi
