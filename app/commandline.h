// SPDX-License-Identifier: GPL-3.0-or-later
// the command line: --help and --version, and a clear refusal of anything else, before any window
#pragma once

#include <optional>

namespace CommandLine
{

// The name the program is called by in messages, whatever path started it.
inline constexpr const char *ProgramName = "vantrell";

// Reads the arguments without loading a window system, so that it works on a console with no
// display. Returns the exit status when the run ends here (help, version, a mistake) and
// nothing when the application should start; Qt's own options are left for QApplication.
std::optional<int> answer(int argc, char *argv[]);

} // namespace CommandLine
