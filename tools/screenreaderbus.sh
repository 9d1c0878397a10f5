#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a desktop with a screen reader on runs it: in a D-Bus session of its own,
# whose accessibility bus says a screen reader is listening, on a fresh Xvfb with Qt on xcb.
# For the tests of what the program tells assistive technology. Needs dbus-daemon, at-spi2-core,
# xvfb and xauth.
#
#   tools/screenreaderbus.sh build/tests/tst_callerwindow currentNumberIsAnnounced
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1366x768x24" "$0" --inside "$@"
fi
shift
for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property \
        variant:boolean:true >/dev/null
done
VANTRELL_SCREEN_READER=1 QT_QPA_PLATFORM=xcb exec "$@"
