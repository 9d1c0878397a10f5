// SPDX-License-Identifier: GPL-3.0-or-later
// the whole set of stand-ins for the program's side effects, printing included
#include "support/fakes.h"

#include "platform/printergraphics.h"

#include <QPrinter>

// Plays both the print dialog and the printer: a test sets the fields beforehand, the call notes
// what it was offered, and mode decides what comes back. Cancel and FailToStart give null, the
// recording modes give a surface whose recording the fake keeps too, and Pdf starts a job through
// PrinterGraphics. The abort put into control captures this, so the fake must outlive it.
std::unique_ptr<Graphics> FakePrinting::OpenPrinterDialog(const QString &documentName,
                                                          QString *error, PrintJobControl *control)
{
    ++dialogsShown;
    lastDocumentName = documentName;
    offeredPages = control ? control->pages : 0;
    // Filled in before the switch because Pdf mode hands control on to PrinterGraphics::start.
    if (control && pageRange && mode != Cancel && mode != FailToStart) {
        control->firstPage = pageRange->first;
        control->lastPage = pageRange->second;
    }
    switch (mode) {
    case Cancel:
        return nullptr;
    case FailToStart:
        if (error)
            *error = failure;
        return nullptr;
    case Record:
    case FailToSend: {
        auto surface = std::make_unique<RecordingGraphics>();
        recordings << surface->recording();
        if (mode == FailToSend)
            surface->recording()->refusal = sendFailure;
        // As the real dialog's printer does: a job that takes the copies leaves it one.
        printerCopies = control ? 1 : copies;
        if (control) {
            control->copies = copies;
            control->abort = [this] { ++aborts; };
            control->fileLimit = fileLimit.value_or(0);
        }
        return surface;
    }
    case Pdf: {
        auto printer = PrinterGraphics::pdfPrinter(documentName, pdfPath, pageSize);
        if (margins)
            printer->setPageMargins(*margins, QPageLayout::Point);
        printer->setCopyCount(copies);
        const QPrinter *device = printer.get();
        std::unique_ptr<PrinterGraphics> job = PrinterGraphics::start(std::move(printer), control);
        if (!job->started())
            return nullptr;
        // Read through device, since printer was moved from, and only after start, which has had
        // control by then.
        printerCopies = device->copyCount();
        // The capture copies the job's own abort before the assignment replaces it, so a drop is
        // counted and still carried out.
        if (control && control->abort)
            control->abort = [this, abort = control->abort] {
                ++aborts;
                abort();
            };
        if (control && fileLimit)
            control->fileLimit = *fileLimit;
        return job;
    }
    }
    return nullptr;
}
