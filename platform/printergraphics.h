// SPDX-License-Identifier: GPL-3.0-or-later
// a print job: the printer, its painter and the surface over them; ending it prints
#pragma once

#include "platform/paintergraphics.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <functional>
#include <limits>
#include <memory>

struct PrintJobControl;

class PrinterGraphics : public PainterGraphics
{
public:
    // Hands the file a job was written into to the printer, set up as the job was: false
    // when it does not take it, and *error (when given) says why.
    using Submit =
        std::function<bool(const QPrinter &printer, const QString &file, QString *error)>;

    // Takes the configured printer and starts the job on it. started() tells whether the
    // printer accepted it. With submit, the printer writes the job into a file of the job's
    // own instead of sending it, and end() hands that file to submit.
    explicit PrinterGraphics(std::unique_ptr<QPrinter> printer, Submit submit = {});
    ~PrinterGraphics() override;

    bool started() const { return m_started; }
    // Why the job did not start, where the program knows better than the printer: its file
    // could not be made. Empty otherwise.
    QString startError() const { return m_startError; }

    // Scales the painter so that a page of extent fits the printable area.
    void setPageExtent(const QSizeF &extent) override;
    void NextPage() override;
    // Ends the job: the printer prints it, or submit sends its file, only once that file is
    // whole (isWholePdf); a file cut short is not sent, and *error says why. Nothing after
    // abort().
    bool end(QString *error = nullptr) override;

    // What a page of extent is drawn at in a printable area of that size: the largest factor
    // that fits, never more than 1. A page of no known extent is drawn as it is.
    static double fitFactor(const QSizeF &extent, const QSizeF &printable);

    // Ends the job so that nothing of it is printed, as far as the printer allows. Where Qt's
    // engine cannot drop a job (its PDF engine, and the CUPS one built on it, write a file and
    // hand it over as the painter ends), a file the job was writing is removed, and a job
    // with submit sends nothing. Drawing after this reaches nothing.
    void abort();

    // Starts a job on a printer the print dialog has set up. With control, the printer prints
    // one copy and control learns the copies the dialog chose and how to abort the job. With
    // submit, the job is sent through it as it ends. Where the printer writes a PDF (a file, or
    // any printer on a system whose printers Qt drives through its PDF engine), control also
    // learns that file's limit.
    static std::unique_ptr<PrinterGraphics> start(std::unique_ptr<QPrinter> printer,
                                                  PrintJobControl *control, Submit submit = {});

    // Whether the PDF file at path is whole: it ends in the trailer Qt's engine writes last
    // ("startxref", the cross-reference table's offset, "%%EOF"), and the table starts at that
    // offset, which it would not if any byte before it had gone missing. Qt's engine drops the
    // errors of its writes, so this is how a job cut short by a full disk shows. When not,
    // *reason (when given) says why, in the system's words where it has them ("No space left
    // on device").
    static bool isWholePdf(const QString &path, QString *reason = nullptr);

    // The most bytes a job's PDF may hold: Qt's PDF engine (6.4) keeps the file's offsets in
    // an int, and past this the cross-reference table gets negative ones that readers reject.
    static constexpr qint64 PdfFileLimit = std::numeric_limits<int>::max();

    // Sets a printer up the way every job of the program wants it: points as device units.
    static void prepare(QPrinter &printer, const QString &documentName);

    // A printer set up as prepare() does, writing a PDF of that paper to path.
    static std::unique_ptr<QPrinter> pdfPrinter(const QString &documentName, const QString &path,
                                                const QPageSize &pageSize);

private:
    std::unique_ptr<QPrinter> m_printer;
    Submit m_submit;
    QTemporaryFile m_spool; // what the printer writes a job with submit into
    QPainter m_painterObject;
    bool m_started = false;
    QString m_startError;
    double m_unitsPerPoint = 1;
};
