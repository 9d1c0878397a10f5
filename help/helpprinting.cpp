// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Help": the help text through the print dialog, from the main window or the help window
#include "help/helpprinting.h"

#include "help/help.h"
#include "platform/printjob.h"
#include "shell/shell.h"

bool printHelpText(Shell &shell)
{
    const Services &services = shell.services();
    // One stamp for the whole job, taken before the dialog waits for the user.
    const QString dateStamp = helpDateStamp(services.clock->now());

    printThroughDialog(
        services, Help::tr("Vantrell Help"), Help::tr("The help text could not be printed. %1"),
        [&](Graphics &g) { printHelpPages(g, shell.instance<Help>()->Text(), dateStamp); });

    // The help window closes whether or not anything was printed. An open one is enough:
    // making a window only to close it would flash it on the screen.
    if (Help *help = shell.openInstance<Help>())
        help->close();
    return true;
}
