// a print job: the printer, its painter and the surface over them; ending it prints
#pragma once

#include "platform/paintergraphics.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

class PrinterGraphics : public PainterGraphics
{
public:
    // Takes the configured printer and starts the job on it. started() tells whether the
    // printer accepted it.
    explicit PrinterGraphics(std::unique_ptr<QPrinter> printer);
    ~PrinterGraphics() override;

    bool started() const { return m_started; }

    void NextPage() override;

    // Sets a printer up the way every job of the program wants it: points as device units.
    static void prepare(QPrinter &printer, const QString &documentName);

    // A printer set up as prepare() does, writing a PDF of that paper to path.
    static std::unique_ptr<QPrinter> pdfPrinter(const QString &documentName, const QString &path,
                                                const QPageSize &pageSize);

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painterObject;
    bool m_started = false;
};
