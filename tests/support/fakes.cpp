// the whole set of stand-ins for the program's side effects, printing included
#include "support/fakes.h"

#include "platform/printergraphics.h"

#include <QPrinter>

std::unique_ptr<Graphics> FakePrinting::OpenPrinterDialog(const QString &documentName,
                                                          QString *error, PrintJobControl *control)
{
    ++dialogsShown;
    lastDocumentName = documentName;
    switch (mode) {
    case Cancel:
        return nullptr;
    case FailToStart:
        if (error)
            *error = failure;
        return nullptr;
    case Record: {
        auto surface = std::make_unique<RecordingGraphics>();
        recordings << surface->recording();
        if (control)
            control->abort = [this] { ++aborts; };
        return surface;
    }
    case Pdf: {
        std::unique_ptr<PrinterGraphics> job = PrinterGraphics::start(
            PrinterGraphics::pdfPrinter(documentName, pdfPath, pageSize), control);
        if (!job->started())
            return nullptr;
        if (control && control->abort)
            control->abort = [this, abort = control->abort] {
                ++aborts;
                abort();
            };
        return job;
    }
    }
    return nullptr;
}
