// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog: Qt's, over a printer that draws in points
#pragma once

#include "platform/services.h"

#include <QPrintEngine>

class QPrinter;

class QtPrinting : public Printing
{
public:
    // Where Qt's print dialog keeps the job options chosen under its Properties for a CUPS
    // printer: a list of names and values, read and set through QPrinter::printEngine(). Qt
    // has used this key since Qt 4 but names it only in a private header.
    static constexpr QPrintEngine::PrintEnginePropertyKey CupsOptionsKey =
        QPrintEngine::PrintEnginePropertyKey(0xfe00);

    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr,
                                                PrintJobControl *control = nullptr) override;

protected:
    // The user's part: the print dialog over printer, set up for the default printer, where
    // the user chooses the printer, the paper and the copies. False when they cancel. A run
    // without a user (printing through a print system to check what comes out) answers here.
    virtual bool choose(QPrinter &printer);
};
