// SPDX-License-Identifier: GPL-3.0-or-later
// the whole set of stand-ins for the program's side effects, printing included
#pragma once

#include "support/fakeseams.h"
#include "support/recording.h"
#if VANTRELL_UPDATE_CHECK
#include "update/qthttp.h"
#endif

#include <QMarginsF>
#include <QPageSize>
#include <memory>
#include <optional>

class FakePrinting : public Printing
{
public:
    // FailToSend records the job as Record does, and its end fails with sendFailure.
    enum Mode { Cancel, Record, Pdf, FailToStart, FailToSend };
    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr,
                                                PrintJobControl *control = nullptr) override;

    Mode mode = Record;
    QString failure = QStringLiteral("The printer could not start the job.");       // FailToStart's
    QString sendFailure = QStringLiteral("The printer did not take the job: busy"); // FailToSend's
    QString pdfPath;                                   // where Pdf mode writes
    QPageSize pageSize = QPageSize(QPageSize::Letter); // Pdf mode's paper
    // Pdf mode's margins in points, as a printer's own or as the user widened them in the
    // dialog; without, Qt's own for a PDF.
    std::optional<QMarginsF> margins;
    int copies = 1; // what the dialog's "Copies" is set to
    // The most bytes a job's file may take, as a job with control learns it; without, Pdf mode
    // gives the real printer's limit and Record mode none.
    std::optional<qint64> fileLimit;
    // The pages the dialog is left with, as a user choosing "Pages from ... to"; without, all.
    std::optional<QPair<int, int>> pageRange;
    int dialogsShown = 0;
    int offeredPages = 0;  // the page range the last dialog offered, 1 to this; 0 none
    int printerCopies = 0; // the printer's own copy count as the last job began
    int aborts = 0;        // jobs dropped through their PrintJobControl
    QString lastDocumentName;
    QVector<std::shared_ptr<Recording>> recordings; // one per recorded job
};

struct FakeServices {
    FakePrinting printing;
    ScriptedDialogs dialogs;
    RecordingBrowser browser;
    TempFolders folders;
    FixedScreen screen;
    FixedClock clock;
    RecordingSpeech speech;
    ScriptedProgress progress;
#if VANTRELL_UPDATE_CHECK
    // The real client: tests talk to a server of their own (support/httpfixture.h).
    QtHttp http;
#endif
    Services services()
    {
        return servicesOf(*this);
    }
};
