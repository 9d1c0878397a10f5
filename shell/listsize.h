// SPDX-License-Identifier: GPL-3.0-or-later
// the class sizes a list of calls can be made for, and the refusal of any other
#pragma once

#include <QtGlobal>

class Dialogs;

namespace ListSize
{

// Three-digit numbers still fit the numbers page's columns and the caller's board.
inline constexpr qint32 Lowest = 1;
inline constexpr qint32 Highest = 999;
inline bool accepts(qint32 classSize)
{
    return classSize >= Lowest && classSize <= Highest;
}

// When no list can be made for classSize (only a hand-edited settings file gets past the
// arrows' range), says why through dialogs and gives true.
bool refuses(Dialogs &dialogs, qint32 classSize);

} // namespace ListSize
