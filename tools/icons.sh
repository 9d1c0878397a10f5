#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNG sizes and the macOS icon file from its SVG; run it after
# changing the SVG and commit what it writes (needs rsvg-convert, from librsvg2-bin, and python3).
set -euo pipefail
cd "$(dirname "$0")/../share/icons"

id=example.tovek.Vantrell
svg=hicolor/scalable/apps/$id.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --output "hicolor/${size}x${size}/apps/$id.png" "$svg"
done

# An .icns file is a list of typed PNG images behind a length-prefixed header.
python3 - "$id" <<'PYTHON'
import struct, sys
id = sys.argv[1]
types = {"icp4": 16, "icp5": 32, "icp6": 64, "ic07": 128, "ic08": 256}
body = b""
for kind, size in types.items():
    with open(f"hicolor/{size}x{size}/apps/{id}.png", "rb") as png:
        data = png.read()
    body += kind.encode() + struct.pack(">I", len(data) + 8) + data
with open("vantrell.icns", "wb") as icns:
    icns.write(b"icns" + struct.pack(">I", len(body) + 8) + body)
PYTHON
