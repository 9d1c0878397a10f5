// SPDX-License-Identifier: GPL-3.0-or-later
// a print job: the printer, its painter and the surface over them; ending it prints
#pragma once

#include "platform/paintergraphics.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <functional>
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

    // Scales the painter so that a page of extent fits the printable area.
    void setPageExtent(const QSizeF &extent) override;
    void NextPage() override;
    // Ends the job: the printer prints it, or submit sends its file. Nothing after abort().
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
    // submit, the job is sent through it as it ends.
    static std::unique_ptr<PrinterGraphics> start(std::unique_ptr<QPrinter> printer,
                                                  PrintJobControl *control, Submit submit = {});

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
    double m_unitsPerPoint = 1;
};
