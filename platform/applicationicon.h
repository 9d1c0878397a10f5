// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's, else the copy built in, once the first window shows
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The sizes the icon is built into the program in.
inline const QList<int> BuiltInIconSizes = {16, 32, 48, 64, 128, 256};

// The copy of the icon named id built into the program, in the sizes given.
QIcon builtInIcon(const QString &id, const QList<int> &sizes = BuiltInIconSizes);

// The icon named id in the current icon theme; null where the theme has none (the program run
// from its build folder).
QIcon themeIcon(const QString &id);

// Gives every window, once the first window has been painted, the theme's icon where it has
// one, else the built-in one: before the first paint the icon takes time the window does not
// show.
void setApplicationIcon(const QString &id);
