// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog: Qt's, over a printer that draws in points
#include "platform/qtprinting.h"

#include "platform/printergraphics.h"

#include <QFile>
#include <QPrintDialog>

#if VANTRELL_CUPS
#include <cups/cups.h>

static_assert(IPP_STATUS_ERROR_INTERNAL == 0x0500 &&
                  IPP_STATUS_ERROR_SERVICE_UNAVAILABLE == 0x0502 &&
                  IPP_STATUS_ERROR_NOT_FOUND == 0x0406,
              "QtPrinting::cupsRefusal knows IPP's codes by number");

bool QtPrinting::submitToCups(const QPrinter &printer, const QString &file, QString *error)
{
    cups_option_t *options = nullptr;
    int count = 0;
    const auto add = [&](const QString &name, const QString &value) {
        count =
            cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), count, &options);
    };
    const QPageLayout layout = printer.pageLayout();
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    add(QStringLiteral("media"), layout.pageSize().key());
    if (printer.copyCount() > 1) {
        add(QStringLiteral("copies"), QString::number(printer.copyCount()));
        if (printer.collateCopies())
            add(QStringLiteral("Collate"), QStringLiteral("True"));
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add(QStringLiteral("sides"), QStringLiteral("one-sided"));
        break;
    case QPrinter::DuplexAuto:
        add(QStringLiteral("sides"), portrait ? QStringLiteral("two-sided-long-edge")
                                              : QStringLiteral("two-sided-short-edge"));
        break;
    case QPrinter::DuplexLongSide:
        add(QStringLiteral("sides"), QStringLiteral("two-sided-long-edge"));
        break;
    case QPrinter::DuplexShortSide:
        add(QStringLiteral("sides"), QStringLiteral("two-sided-short-edge"));
        break;
    }
    if (!portrait)
        add(QStringLiteral("landscape"), QString());
    const QStringList chosen =
        printer.printEngine()->property(QtPrinting::CupsOptionsKey).toStringList();
    for (int i = 0; i + 1 < chosen.size(); i += 2)
        add(chosen[i], chosen[i + 1]);

    // A printer's instance ("queue/instance") has its own settings but prints on its queue.
    const QString queue = printer.printerName().section(QLatin1Char('/'), 0, 0);
    const int job = cupsPrintFile(queue.toUtf8().constData(), QFile::encodeName(file).constData(),
                                  printer.docName().toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0 && error) {
        const char *why = cupsLastErrorString();
        *error = cupsRefusal(cupsLastError(),
                             QString::fromUtf8(why ? why : ippErrorString(cupsLastError())));
    }
    return job != 0;
}
#endif

std::unique_ptr<Graphics> QtPrinting::OpenPrinterDialog(const QString &documentName, QString *error,
                                                        PrintJobControl *control)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrinterGraphics::prepare(*printer, documentName);
    offerLastChoices(*printer);
    if (control && control->pages > 0)
        printer->setFromTo(1, control->pages);
    if (!choose(*printer))
        return nullptr;
    keepChoices(*printer);
    if (control && printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        control->firstPage = printer->fromPage();
        control->lastPage = qMax(printer->fromPage(), printer->toPage());
    }
    // The dialog may have chosen another printer; ask again for points as units.
    printer->setResolution(72);
    PrinterGraphics::Submit submit;
#if VANTRELL_CUPS
    // Qt's engine for a CUPS printer cannot drop a job: it sends whatever was drawn once the
    // job ends, even a stopped one. So the job sends its file itself, only when it is whole.
    if (printer->outputFormat() == QPrinter::NativeFormat && printer->outputFileName().isEmpty())
        submit = submitToCups;
#endif
    std::unique_ptr<PrinterGraphics> job =
        PrinterGraphics::start(std::move(printer), control, std::move(submit));
    if (!job->started()) {
        if (error)
            *error = job->startError().isEmpty()
                         ? QObject::tr("The printer could not start the job.")
                         : job->startError();
        return nullptr;
    }
    return job;
}

QString QtPrinting::cupsRefusal(int ippStatus, const QString &words)
{
    switch (ippStatus) {
    // What libcups says when it finds no scheduler to ask, or no such queue on it: "internal
    // error" with an errno's words ("No such file or directory"), or the codes of IPP for the
    // same.
    case 0x0500: // server-error-internal-error
    case 0x0502: // server-error-service-unavailable
    case 0x0406: // client-error-not-found
        return QObject::tr("The printer could not be reached: the print service is not running or "
                           "the printer was removed.");
    default:
        return QObject::tr("The printer did not take the job: %1").arg(words);
    }
}

void QtPrinting::offerLastChoices(QPrinter &printer) const
{
    if (!m_lastChoices)
        return;
    const Choices &last = *m_lastChoices;
    // A file first: naming one makes the printer a PDF printer, and the dialog shows "Print to
    // File" with it. A printer removed since keeps the default printer: Qt ignores its name.
    if (last.format == QPrinter::PdfFormat && !last.outputFile.isEmpty())
        printer.setOutputFileName(last.outputFile);
    else if (!last.printerName.isEmpty())
        printer.setPrinterName(last.printerName);
    // After the printer, which brings its own paper.
    printer.setPageSize(last.pageSize);
    printer.setPageOrientation(last.orientation);
}

void QtPrinting::keepChoices(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    m_lastChoices = Choices{printer.printerName(), printer.outputFormat(), printer.outputFileName(),
                            layout.pageSize(), layout.orientation()};
}

bool QtPrinting::choose(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The job's own pages, or no page range at all: a range the job does not know is one it
    // cannot keep.
    const bool pagesKnown = printer.toPage() > 0;
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pagesKnown);
    if (pagesKnown)
        dialog.setMinMax(1, printer.toPage());
    return dialog.exec() == QDialog::Accepted;
}
