#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, build or script file of the project lacks its licence line in its first
# three lines (the first, or the second after a #! line). Data files (pictures, corpora, the
# translations' XML) carry none.
set -euo pipefail
cd "$(dirname "$0")/.."

# The files git tracks; outside a checkout (a source tarball), the same kinds of file found.
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files '*.cpp' '*.h' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' '.ci/run'
    else
        find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o \
            -name '*.h.in' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.sh' \) -print |
            sed 's|^\./||'
        echo .ci/run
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
