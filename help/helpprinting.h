// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Help": the help text through the print dialog, from the main window or the help window
#pragma once

#include "help/helppages.h"

class Shell;

// The one routine behind "Print Help" in the main window and in the help window. Always
// reports the command handled.
bool printHelpText(Shell &shell);
