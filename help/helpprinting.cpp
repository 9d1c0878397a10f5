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
    // What the open help window shows, or else the help text itself: the window is never
    // opened only to be read, which would flash it on the screen.
    const HelpWindow *open = shell.openInstance<HelpWindow>();
    const QString text = open ? open->shownText() : HelpWindow::HelpText();

    printThroughDialog(services, HelpWindow::tr("Vantrell Help"),
                       HelpWindow::tr("The help text could not be printed. %1"),
                       [&](Graphics &g) { printHelpPages(g, text, dateStamp); });

    // An open help window closes whether or not anything was printed.
    if (HelpWindow *help = shell.openInstance<HelpWindow>())
        help->close();
    return true;
}
