// SPDX-License-Identifier: GPL-3.0-or-later
// a printout of a few pages through the print dialog: drawn, sent, and a failure said
#pragma once

#include "platform/services.h"

#include <QString>
#include <functional>

class Graphics;

// Asks for a printer for documentName and draws the pages with draw. A printer that cannot
// start or does not take the job is reported through the dialogs with failure, whose %1 is the
// printer's reason; a cancelled dialog prints and says nothing.
void printThroughDialog(const Services &services, const QString &documentName,
                        const QString &failure, const std::function<void(Graphics &)> &draw);
