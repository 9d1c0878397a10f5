// SPDX-License-Identifier: GPL-3.0-or-later
// the bingo caller's colours: light on dark, for a projector seen across a classroom
#pragma once

#include <QColor>

namespace CallerColours
{

// The window and its controls.
inline const QColor Background(0x0b, 0x0f, 0x17);
inline const QColor Number(0xff, 0xff, 0xff);
inline const QColor Text(0xe6, 0xea, 0xf0);
inline const QColor QuietText(0x9a, 0xa6, 0xb8);
inline const QColor Button(0x2a, 0x33, 0x42);
inline const QColor DisabledText(0x6a, 0x74, 0x84);
inline const QColor HistoryBase(0x12, 0x18, 0x24);
inline const QColor BoxBase(0xf2, 0xf4, 0xf8);
inline const QColor DisabledBoxBase(0x4a, 0x53, 0x62);

// What has been called: the board's lit cells, the newest call in the history, the status.
inline const QColor Called(0xff, 0xc9, 0x33);
inline const QColor CalledText(0x10, 0x10, 0x10);
// The newest call's ring on the board.
inline const QColor LatestEdge(0xff, 0xff, 0xff);
// The ring round the control that has the keyboard focus.
inline const QColor FocusRing(0xff, 0xff, 0xff);

// The board's numbers not yet called: readable, but they step back.
inline const QColor UncalledFill(0x1b, 0x22, 0x30);
inline const QColor UncalledText(0x70, 0x7d, 0x93);

} // namespace CallerColours
