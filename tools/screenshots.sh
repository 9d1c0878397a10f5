#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures in docs/ from the program in build/: the main window and the
# numbers page, from Vantrell run under Xvfb and openbox, and a printed card sheet and word card
# sheet (of docs/animals.txt), from PDFs printed through the program's own print path. Needs
# xvfb, openbox, xdotool, imagemagick and poppler-utils. Usage: bash tools/screenshots.sh
# [display, :99 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."

display=${1:-:99}
for program in build/vantrell build/tools/vantrell_sheetpdf; do
    [ -x "$program" ] || { echo "$program is missing: build first (cmake --build build)" >&2; exit 1; }
done
# The pictures are taken on a display of their own, with a window manager; tall enough for the
# numbers page, which is as high as a sheet of paper.
if [ -z "${VANTRELL_SCREENSHOTS_ON_XVFB:-}" ]; then
    VANTRELL_SCREENSHOTS_ON_XVFB=1 VANTRELL_SCREEN=1400x1000x24 \
        exec bash tools/onxvfb.sh "$display" bash tools/screenshots.sh "$display"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: first-start settings, and the real ones left alone.
mkdir -p "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config ./build/vantrell &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --pid "${pids[-1]}" | head -n 1)
# The numbers page opens beside the main window at its height: top left leaves it room.
xdotool windowmove --sync "$main" 20 20
sleep 1
mkdir -p docs
import -window "$main" docs/mainwindow.png

# "Prepare List" sits at (30, 106) to (130, 126) of the controls' 160 by 179 block, which is
# centred below the menu bar in a window as wide as the bar needs.
geometry=$(xdotool getwindowgeometry --shell "$main")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
menuBar=$((height - 179))
xdotool mousemove --window "$main" $(((width - 160) / 2 + 80)) $((menuBar + 116)) click 1
page=$(xdotool search --sync --onlyvisible --name '^Bingo Numbers$' | head -n 1)
sleep 1
import -window "$page" docs/numberspage.png

./build/tools/vantrell_sheetpdf "$work/sheet.pdf"
pdftoppm -png -r 72 -singlefile "$work/sheet.pdf" docs/cardsheet
./build/tools/vantrell_sheetpdf "$work/words.pdf" docs/animals.txt
pdftoppm -png -r 72 -singlefile "$work/words.pdf" docs/wordcardsheet
echo "wrote docs/mainwindow.png, docs/numberspage.png, docs/cardsheet.png and docs/wordcardsheet.png"
