#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts an SPDX licence line at the head of every source file git keeps that has none, in the file's own
# comment syntax: after a #! line, an XML declaration or the manual page's coding line. With --check it
# changes nothing, lists the files without one and fails if there are any.
# Left out: the files whose format has no comments or whose tool rewrites them (JSON, the saved games and
# their histories, the translation catalogue that lupdate writes afresh), the documentation, the licence
# itself and debian/'s own files but its scripts, which debian/copyright covers.
# Usage: spdx_headers.sh [--check] [FILE...]   (every file git keeps by default)
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && { check=true; shift; }
licence=GPL-3.0-or-later
marker=SPDX-License-Identifier

# The comment line for FILE, or nothing when the file is left out.
header_for() {
    local file=$1 id=$licence
    [[ $file == *.metainfo.xml ]] && id=CC0-1.0
    case $file in
    *.cpp | *.h) echo "// $marker: $id" ;;
    *.sh | *.cmake | *.scn | */CMakeLists.txt | CMakeLists.txt | Makefile | .ci/* | .clang-format | *.gitignore | \
        *.desktop | debian/rules | debian/tests/*) [[ $file == debian/tests/control ]] || echo "# $marker: $id" ;;
    *.xml | *.svg) echo "<!-- $marker: $id -->" ;;
    *.6) echo ".\\\" $marker: $id" ;;
    esac
}

# Where the line goes: after a first line that must stay first. The runner's failing scripts name the line
# they fail at in their first line: theirs goes last, so that no line moves.
insert() {
    local file=$1 header=$2 first
    first=$(head -n 1 "$file")
    if [[ $file == tests/runner/*.scn && $file != tests/runner/*/* ]]; then
        { cat "$file"; printf '%s\n' "$header"; } >"$file.spdx"
    elif [[ $first == '#!'* || $first == '<?xml'* || $first == '.\" -*-'* ]]; then
        { printf '%s\n%s\n' "$first" "$header"; tail -n +2 "$file"; } >"$file.spdx"
    else
        { printf '%s\n' "$header"; cat "$file"; } >"$file.spdx"
    fi
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
}

if [ $# = 0 ]; then mapfile -t files < <(git ls-files); else files=("$@"); fi
missing=0
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    header=$(header_for "$file")
    [ -n "$header" ] || continue
    ends=$(head -n 3 "$file"; tail -n 1 "$file")
    [[ $ends == *"$marker:"* ]] && continue
    missing=$((missing + 1))
    if $check; then echo "no SPDX line: $file"; else insert "$file" "$header"; fi
done
if $check; then
    echo "SPDX lines: $missing files without one"
    [ $missing = 0 ]
else
    echo "SPDX lines added to $missing files"
fi
