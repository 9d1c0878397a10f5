// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's, else the copy built in, once the first window shows
#pragma once

#include <QIcon>
#include <QString>

// The copy of the icon named id built into the program, in every size it is built in.
QIcon builtInIcon(const QString &id);

// The icon named id in the current icon theme; null where the theme has none (the program run
// from its build folder).
QIcon themeIcon(const QString &id);

// Gives every window, once the first window has been painted, the theme's icon where it has
// one, else the built-in one: before the first paint the icon takes time the window does not
// show.
void setApplicationIcon(const QString &id);
