// SPDX-License-Identifier: GPL-3.0-or-later
// a print job: the printer, its painter and the surface over them; ending it prints
#include "platform/printergraphics.h"

#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace
{

QString preparationFailure(const QString &reason)
{
    return QObject::tr("The print job could not be prepared: %1.").arg(reason);
}

// Why a file written into folder came out cut short. Qt's engine keeps the errors of its
// writes to itself, so the folder is asked again with a write of the program's own: what fails
// it (a full disk, a quota) is the reason, in the system's words.
QString whyCutShort(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vantrell-probe-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    const QByteArray block(64 * 1024, '\0');
    if (probe.write(block) != block.size() || !probe.flush())
        return probe.errorString();
    return QObject::tr("its file came out cut short");
}

} // namespace

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer, Submit submit)
    : PainterGraphics(&m_painterObject), m_printer(std::move(printer)), m_submit(std::move(submit)),
      // Any name but one ending in ".pdf": that would make the printer a PDF printer, with
      // none of the chosen printer's margins and options.
      m_spool(QDir(QDir::tempPath()).filePath(QStringLiteral("vantrell-job-XXXXXX")))
{
    if (m_submit) {
        // Created now, only the job's owner may read it; the printer opens it by name.
        if (!m_spool.open()) {
            m_startError = preparationFailure(m_spool.errorString());
            return;
        }
        m_spool.close();
        m_printer->setOutputFileName(m_spool.fileName());
    }
    m_started = m_painterObject.begin(m_printer.get());
    if (m_started) {
        // A printer may not offer 72 dpi; scale so that one unit is still one point.
        m_unitsPerPoint = m_printer->resolution() / 72.0;
        if (!qFuzzyCompare(m_unitsPerPoint, 1.0))
            m_painterObject.scale(m_unitsPerPoint, m_unitsPerPoint);
        m_painterObject.setRenderHint(QPainter::Antialiasing, false);
        // Qt's PDF engine strokes outlines natively (one "re S" a square) only once it has
        // seen the pen change; the surface's pen equals the painter's default, so without this
        // every square would reach the file as a filled shape of its outline.
        m_painterObject.setPen(Qt::NoPen);
    }
}

PrinterGraphics::~PrinterGraphics()
{
    end();
}

bool PrinterGraphics::end(QString *error)
{
    if (!m_painterObject.isActive())
        return true;
    m_painterObject.end();
    if (!m_submit) {
        // Printed to a file of the teacher's own ("Print to File"): the engine keeps its write
        // errors to itself, so the file is read back, and a file cut short is said.
        const QString file = m_printer->outputFileName();
        if (m_printer->outputFormat() != QPrinter::PdfFormat || file.isEmpty())
            return true;
        QString reason;
        if (isWholePdf(file, &reason))
            return true;
        if (error)
            *error = preparationFailure(reason);
        return false;
    }
    // A file cut short would reach the printer as a damaged job, or one with no pages at all.
    QString reason;
    bool sent = false;
    if (isWholePdf(m_spool.fileName(), &reason))
        sent = m_submit(*m_printer, m_spool.fileName(), error);
    else if (error)
        *error = preparationFailure(reason);
    m_spool.remove();
    return sent;
}

bool PrinterGraphics::isWholePdf(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // What the engine ends every file with: "startxref", the offset, "%%EOF", each on a line.
    static const QRegularExpression trailer(
        QStringLiteral("startxref\\s+(\\d{1,18})\\s+%%EOF\\s*$"));
    const qint64 size = file.size();
    const qint64 tailSize = 64;
    QRegularExpressionMatch match;
    if (file.seek(qMax<qint64>(0, size - tailSize)))
        match = trailer.match(QString::fromLatin1(file.read(tailSize)));
    bool whole = false;
    if (match.hasMatch()) {
        const qint64 table = match.captured(1).toLongLong();
        whole = table < size && file.seek(table) && file.read(4) == "xref";
    }
    if (!whole && reason)
        *reason = whyCutShort(QFileInfo(path).absolutePath());
    return whole;
}

void PrinterGraphics::NextPage()
{
    m_printer->newPage();
}

double PrinterGraphics::fitFactor(const QSizeF &extent, const QSizeF &printable)
{
    if (extent.isEmpty() || printable.isEmpty())
        return 1;
    return qMin(1.0,
                qMin(printable.width() / extent.width(), printable.height() / extent.height()));
}

void PrinterGraphics::setPageExtent(const QSizeF &extent)
{
    PainterGraphics::setPageExtent(extent);
    if (!m_painterObject.isActive())
        return;
    // The printable area is what is left of the paper inside the printer's margins, or the
    // wider ones the user chose in the dialog. The painter's origin is its top-left corner,
    // so scaling about the origin keeps the page there.
    const double scale =
        m_unitsPerPoint * fitFactor(extent, m_printer->pageRect(QPrinter::Point).size());
    m_painterObject.setTransform(QTransform::fromScale(scale, scale));
}

void PrinterGraphics::abort()
{
    if (!m_painterObject.isActive())
        return;
    const bool dropped = m_printer->abort();
    const QString file = m_printer->outputFileName();
    m_painterObject.end();
    // A file that holds only the first sheets of a batch is worse than none.
    if (!dropped && !file.isEmpty())
        QFile::remove(file);
}

std::unique_ptr<PrinterGraphics> PrinterGraphics::start(std::unique_ptr<QPrinter> printer,
                                                        PrintJobControl *control, Submit submit)
{
    QPrinter *device = printer.get();
    if (control) {
        control->copies = device->copyCount();
        // Only before the job begins: an active printer keeps its copy count.
        device->setCopyCount(1);
    }
    auto job = std::make_unique<PrinterGraphics>(std::move(printer), std::move(submit));
    if (control && job->started()) {
        control->abort = [surface = job.get()] { surface->abort(); };
        control->fileLimit = device->paintEngine()->type() == QPaintEngine::Pdf ? PdfFileLimit : 0;
    }
    return job;
}

void PrinterGraphics::prepare(QPrinter &printer, const QString &documentName)
{
    printer.setResolution(72);
    printer.setFullPage(false);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(documentName);
}

std::unique_ptr<QPrinter> PrinterGraphics::pdfPrinter(const QString &documentName,
                                                      const QString &path,
                                                      const QPageSize &pageSize)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    prepare(*printer, documentName);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(pageSize);
    // A new output format means a new print engine: ask for points once more.
    printer->setResolution(72);
    return printer;
}
