#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the production folders' include graph, one "from to" line per edge, and fails when it
# has a circle: a folder includes folders below it, never above. Tests and benchmarks are
# left out; they may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(platform settings words shell app calllist cards caller update help)
edges=$(
    for folder in "${folders[@]}"; do
        [ -d "$folder" ] || continue
        grep -ho '^#include "[a-z]*/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
            sed -e 's/^#include "//' -e 's|/$||' |
            while read -r target; do
                [ "$target" != "$folder" ] && [ -d "$target" ] && echo "$folder $target"
            done
    done | sort -u
)
echo "$edges"
# tsort names the folders of a circle on standard error, and fails.
if ! circle=$(echo "$edges" | tsort 2>&1 >/dev/null); then
    echo "The folders' includes go round in a circle:" >&2
    echo "$circle" >&2
    exit 1
fi
