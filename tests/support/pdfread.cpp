// reading printed PDFs back with poppler: pages, and each word's box on its page
#include "pdfread.h"

#include "platform/printergraphics.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace
{

QString runTool(const char *tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QVector<PdfWord> pdfWords(const QString &pdf)
{
    const QString xml =
        runTool(PDFTOTEXT_PATH, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QVector<PdfWord> words;
    int page = 0;
    for (auto it = pattern.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({page, QRectF(topLeft, bottomRight), text});
    }
    return words;
}

QVector<QVector<PdfWord>> pdfWordsByPage(const QString &pdf)
{
    QVector<QVector<PdfWord>> pages(pdfPages(pdf));
    for (const PdfWord &word : pdfWords(pdf))
        if (word.page >= 1 && word.page <= pages.size())
            pages[word.page - 1].append(word);
    return pages;
}

QString pdfInfo(const QString &pdf)
{
    return runTool(PDFINFO_PATH, {pdf});
}

int pdfPages(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(pdfInfo(pdf)).captured(1).toInt();
}

QPointF pdfPrintableOrigin(const QPageSize &pageSize)
{
    // Set up as the fake PDF printer sets up its own.
    const auto printer = PrinterGraphics::pdfPrinter(QStringLiteral("origin"), QString(), pageSize);
    return printer->pageLayout().paintRect(QPageLayout::Point).topLeft();
}
