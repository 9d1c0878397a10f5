// SPDX-License-Identifier: GPL-3.0-or-later
// the program's icon: the icon theme's once Vantrell is installed, else the copy built in
#pragma once

#include <QIcon>
#include <QString>

// The icon named id in the current icon theme; where the theme has none (the program run from
// its build folder), the copy built into the program, in every size it comes in.
QIcon applicationIcon(const QString &id);
