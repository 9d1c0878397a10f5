// SPDX-License-Identifier: GPL-3.0-or-later
// the Edit menu's items, served by whichever text control has the keyboard focus
#pragma once

#include <QString>

namespace EditCommands
{

// Whether itemName is one of the Edit menu's items.
bool isEditItem(const QString &itemName);

// Has the focused text control do what the item asks; a read-only control only gives
// (copy, select all). Without a focused text control nothing happens.
void serve(const QString &itemName);

} // namespace EditCommands
