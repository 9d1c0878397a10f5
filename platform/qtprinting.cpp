// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog: Qt's, over a printer that draws in points
#include "platform/qtprinting.h"

#include "platform/printergraphics.h"

#include <QPrintDialog>

std::unique_ptr<Graphics> QtPrinting::OpenPrinterDialog(const QString &documentName, QString *error,
                                                        PrintJobControl *control)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrinterGraphics::prepare(*printer, documentName);
    if (!choose(*printer))
        return nullptr;
    // The dialog may have chosen another printer; ask again for points as units.
    printer->setResolution(72);
    std::unique_ptr<PrinterGraphics> job = PrinterGraphics::start(std::move(printer), control);
    if (!job->started()) {
        if (error)
            *error = QObject::tr("The printer could not start the job.");
        return nullptr;
    }
    return job;
}

bool QtPrinting::choose(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}
