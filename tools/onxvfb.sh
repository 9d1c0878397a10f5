#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a real X window system: a fresh Xvfb with the openbox window manager, Qt on
# xcb. For looking at the windows as a desktop frames them (a window manager draws the frames,
# places and activates windows), and for running window tests there. Needs xvfb and openbox
# (not in the packages tools/vantrell.sh installs: the test suite runs headless).
#
#   tools/onxvfb.sh :24 build/tests/tst_appwindow
#   tools/onxvfb.sh :24 build/tests/tst_numberspagewindow pageWindowLiesOnScreen
#   VANTRELL_SCREEN=1600x1200x24 tools/onxvfb.sh :24 build/vantrell
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 :N command [arguments...]" >&2
    exit 2
fi
display=$1
shift

Xvfb "$display" -screen 0 "${VANTRELL_SCREEN:-1366x768x24}" -nolisten tcp >/dev/null 2>&1 &
server=$!
manager=
stop() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    kill "$server" 2>/dev/null
}
trap stop EXIT

for _ in $(seq 100); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display openbox >/dev/null 2>&1 &
manager=$!
# The window manager is in charge once it has put its check window on the root window.
for _ in $(seq 100); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
