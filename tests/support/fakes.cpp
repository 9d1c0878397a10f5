// the whole set of stand-ins for the program's side effects, printing included
#include "support/fakes.h"

#include "platform/printergraphics.h"

#include <QPrinter>

std::unique_ptr<Graphics> FakePrinting::OpenPrinterDialog(const QString &documentName,
                                                          QString *error)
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
        return surface;
    }
    case Pdf: {
        auto job = std::make_unique<PrinterGraphics>(
            PrinterGraphics::pdfPrinter(documentName, pdfPath, pageSize));
        if (!job->started())
            return nullptr;
        return job;
    }
    }
    return nullptr;
}
