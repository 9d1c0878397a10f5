// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Help": the help text through the print dialog, from the main window or the help window
#include "help/helpprinting.h"

#include "help/helpwindow.h"
#include "platform/printjob.h"
#include "shell/shell.h"

bool printHelpText(Shell &shell)
{
    const Services &services = shell.services();
    // One stamp for the whole job, taken before the dialog waits for the user.
    const QString dateStamp = helpDateStamp(services.clock->now());

    printThroughDialog(services, HelpWindow::tr("Vantrell Help"),
                       HelpWindow::tr("The help text could not be printed. %1"), [&](Graphics &g) {
                           printHelpPages(g, shell.instance<HelpWindow>()->Text(), dateStamp);
                       });

    // The help window closes whether or not anything was printed. An open one is enough:
    // making a window only to close it would flash it on the screen.
    if (HelpWindow *help = shell.openInstance<HelpWindow>())
        help->close();
    return true;
}
