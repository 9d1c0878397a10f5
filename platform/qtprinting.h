// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog: Qt's, over a printer that draws in points
#pragma once

#include "platform/services.h"

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <optional>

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

    // What the teacher reads when libcups did not take a job: ippStatus is cupsLastError(),
    // words cupsLastErrorString(). A print service that is not running and a queue removed
    // since the dialog showed it are told as such; libcups's own words for them are only an
    // errno's.
    static QString cupsRefusal(int ippStatus, const QString &words);

#if VANTRELL_CUPS
    // Sends a job's file to the CUPS printer it was made for, with what Qt's own engine would
    // send it with: the paper, the sides, the orientation and the dialog's job options. The
    // copies are the printer's: a job that makes its copies itself has set them to one.
    static bool submitToCups(const QPrinter &printer, const QString &file, QString *error);
#endif

protected:
    // The user's part: the print dialog over printer, where the user chooses the printer, the
    // paper and the copies. The printer comes set up as the last dialog of the run was left
    // (the default printer at first), and with toPage() the pages the job prints when it
    // knows them (0 when not: no page range is offered). False when they cancel. A run without
    // a user (printing through a print system to check what comes out) answers here.
    virtual bool choose(QPrinter &printer);

private:
    // What a print dialog was left with, for the next one of the run, whatever it prints.
    struct Choices {
        QString printerName;
        QPrinter::OutputFormat format = QPrinter::NativeFormat;
        QString outputFile;
        QPageSize pageSize;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };
    void offerLastChoices(QPrinter &printer) const;
    void keepChoices(const QPrinter &printer);

    std::optional<Choices> m_lastChoices;
};
