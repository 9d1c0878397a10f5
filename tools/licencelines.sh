#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, build or script file of the project lacks its licence line in its first
# three lines (the first, or the second after a #! line). Data files (pictures, corpora, the
# translations' XML) carry none.
set -euo pipefail
cd "$(dirname "$0")/.."

# The source tree's own files: those git tracks when the source folder is a checkout of its own;
# otherwise (a source tarball) the same kinds of file found, leaving out every build folder in it
# (a folder with a CMakeCache.txt, whatever its name) and what Debian's build writes under debian/.
sources() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files '*.cpp' '*.h' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' '.ci/run' \
            'debian/rules'
    else
        local prune=(-path ./.git -o -path './debian/*/*')
        local cache
        while IFS= read -r cache; do
            prune+=(-o -path "${cache%/CMakeCache.txt}")
        done < <(find . -name CMakeCache.txt)
        find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o \
            -name '*.h.in' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.sh' \) -print |
            sed 's|^\./||'
        echo .ci/run
        echo debian/rules
    fi
}

missing=$(sources | grep -v '/corpus/' |
    while read -r file; do
        head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
    done)
if [ -n "$missing" ]; then
    echo "These files lack the line \"SPDX-License-Identifier: GPL-3.0-or-later\" at the top:" >&2
    echo "$missing" >&2
    exit 1
fi
