// SPDX-License-Identifier: GPL-3.0-or-later
// benchmark program part: the caller's window written in plain Qt, the reference its opening is
// timed against
#pragma once

// Opens the window: the widgets the caller shows (its pattern choice and diagram, its list of
// voices and Check Card among them), in its type, as large as the caller opens, class size 99.
void openBareCaller();
