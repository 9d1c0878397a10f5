// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog: Qt's, over a printer that draws in points
#pragma once

#include "platform/services.h"

class QPrinter;

class QtPrinting : public Printing
{
public:
    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr,
                                                PrintJobControl *control = nullptr) override;

protected:
    // The user's part: the print dialog over printer, set up for the default printer, where
    // the user chooses the printer, the paper and the copies. False when they cancel. A run
    // without a user (printing through a print system to check what comes out) answers here.
    virtual bool choose(QPrinter &printer);
};
