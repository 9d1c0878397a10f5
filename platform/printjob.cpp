// SPDX-License-Identifier: GPL-3.0-or-later
// a printout of a few pages through the print dialog: drawn, sent, and a failure said
#include "platform/printjob.h"

#include "platform/graphics.h"

void printThroughDialog(const Services &services, const QString &documentName,
                        const QString &failure, const std::function<void(Graphics &)> &draw)
{
    QString error;
    if (std::unique_ptr<Graphics> g = services.printing->OpenPrinterDialog(documentName, &error)) {
        draw(*g);
        g->end(&error);
    }
    if (!error.isEmpty())
        services.dialogs->MsgBox(failure.arg(error));
}
