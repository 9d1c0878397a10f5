// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the copy built in at start, the icon theme's once the first window shows
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The sizes the icon is built into the program in.
inline const QList<int> BuiltInIconSizes = {16, 32, 48, 64, 128, 256};
// The sizes a title bar, a task bar and a window list show; the larger take most of the time
// the built-in copy takes to read.
inline const QList<int> SmallIconSizes = {16, 32, 48};

// The copy of the icon named id built into the program, in the sizes given.
QIcon builtInIcon(const QString &id, const QList<int> &sizes = BuiltInIconSizes);

// The icon named id in the current icon theme; null where the theme has none (the program run
// from its build folder).
QIcon themeIcon(const QString &id);

// Gives every window the built-in icon's small sizes now and, once the first window has been
// painted, the theme's icon where it has one, else the built-in one in every size: looking the
// icon up in the theme, or reading its large sizes, takes as long as much of the first paint.
void setApplicationIcon(const QString &id);
