// SPDX-License-Identifier: GPL-3.0-or-later
// fonts asked for by name, the way every window and printed page of the program asks
#pragma once

#include <QFont>
#include <QString>

// family "System" (or empty) is the platform's own interface font; a family this machine
// lacks falls back to its metric twin first, so that layouts made for its widths still fit.
// size is in window or surface units (pixels of a 72-unit inch); 0 keeps the family's
// default size.
QFont namedFont(const QString &family, double size, bool bold);
