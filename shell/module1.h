// SPDX-License-Identifier: GPL-3.0-or-later
// the call list and what the program knows of the screen, shared by the windows
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class Dialogs;
class Screen;

namespace Module1
{

extern QVector<qint32> NoArray;  // the call list
extern qint32 N;                 // the list build's counter
extern const Screen *MainScreen; // null when there is no screen
extern qint32 ScaleFactor;       // device pixels per point, read once at start

// The class sizes a list of calls can be made for: three-digit numbers still fit the numbers
// page's columns and the caller's board.
inline constexpr qint32 LowestListSize = 1;
inline constexpr qint32 HighestListSize = 999;
inline bool acceptsListSize(qint32 classSize)
{
    return classSize >= LowestListSize && classSize <= HighestListSize;
}

// When no list can be made for classSize (only a hand-edited settings file gets past the
// arrows' range), says why through dialogs and gives true.
bool refusesListSize(Dialogs &dialogs, qint32 classSize);

} // namespace Module1
