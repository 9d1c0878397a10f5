// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the copy built in at start, the icon theme's once the first window shows
#pragma once

#include <QIcon>
#include <QString>

// The copy of the icon named id built into the program, in every size it comes in.
QIcon builtInIcon(const QString &id);

// The icon named id in the current icon theme; null where the theme has none (the program run
// from its build folder).
QIcon themeIcon(const QString &id);

// Gives every window the built-in icon now and, once the first window has been painted, the
// theme's where it has one: looking it up in the theme takes longer than the rest of the first
// paint.
void setApplicationIcon(const QString &id);
