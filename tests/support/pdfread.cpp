// SPDX-License-Identifier: GPL-3.0-or-later
// reading printed PDFs back with poppler: pages, and each word's box on its page
#include "pdfread.h"

#include "platform/printergraphics.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace
{

// True only if the tool started, ended by itself within 60 seconds and returned 0. On failure
// output is left untouched.
bool runTool(const char *tool, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// A failed run and a run that printed nothing both give an empty string, which callers read as no
// words or no pages.
QString toolOutput(const char *tool, const QStringList &arguments)
{
    QString output;
    runTool(tool, arguments, &output);
    return output;
}

} // namespace

QVector<PdfWord> pdfWords(const QString &pdf)
{
    const QString xml =
        toolOutput(PDFTOTEXT_PATH, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Matches either the start of a page tag or a whole word element. Taking both in one pass, in
    // document order, lets the loop tell which page a word belongs to.
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QVector<PdfWord> words;
    int page = 0;
    for (auto it = pattern.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            // The counter starts at 0 and rises at each page tag, so words after the first tag get
            // page 1.
            ++page;
            continue;
        }
        QString text = match.captured(5);
        // The ampersand must be decoded last. Then "&amp;lt;" becomes the literal text "&lt;";
        // decoded first, it would go on to become "<".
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
    // Sized from pdfinfo's count, so a page without words keeps its place as an empty list. Page 1
    // goes to index 0, and a word numbered beyond the count is left out.
    QVector<QVector<PdfWord>> pages(pdfPages(pdf));
    for (const PdfWord &word : pdfWords(pdf))
        if (word.page >= 1 && word.page <= pages.size())
            pages[word.page - 1].append(word);
    return pages;
}

QVector<QRectF> pdfInkBoxes(const QString &pdf)
{
    // PDF points are 1/72 inch, so 4 pixels a point means rendering at 288 dpi, and one pixel is a
    // quarter point.
    constexpr int PixelsPerPoint = 4;
    QTemporaryDir dir;
    // pdftoppm adds the page number and extension to this prefix; the temporary folder and its
    // images go when the function returns.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // Without smoothing a pixel is ink or paper, and ink only where a mark covers it.
    if (!dir.isValid() ||
        !runTool(PDFTOPPM_PATH,
                 {QStringLiteral("-gray"), QStringLiteral("-r"),
                  QString::number(72 * PixelsPerPoint), QStringLiteral("-aa"), QStringLiteral("no"),
                  QStringLiteral("-aaVector"), QStringLiteral("no"), pdf, prefix}))
        return {};
    QVector<QRectF> boxes;
    QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files);
    // pdftoppm numbers the pages with as many digits as the last one needs.
    std::sort(pages.begin(), pages.end(), [](const QString &a, const QString &b) {
        // Shorter names come first, then alphabetical order, so "page-9.pgm" stands before
        // "page-10.pgm" and list index plus one is the page number.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString &page : pages) {
        const QImage image = QImage(dir.filePath(page)).convertToFormat(QImage::Format_Grayscale8);
        // The bounds start inside out, so the first ink pixel sets all four. If right is still -1
        // after the scan, the page had no ink.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            // Rows are fetched one by one because QImage may pad each scan line; in Grayscale8 a
            // pixel is one byte, with dark values below 128 counted as ink.
            const uchar *row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (row[x] < 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        }
        // One is added to the last column and row because a pixel has width. Ink in columns 40 to
        // 79 gives 40 / 4 = 10 to 80 / 4 = 20 points.
        boxes << (right < 0 ? QRectF()
                            : QRectF(QPointF(left, top) / PixelsPerPoint,
                                     QPointF(right + 1, bottom + 1) / PixelsPerPoint));
    }
    return boxes;
}

QStringList pdfMarksOutside(const QString &pdf, const QRectF &area)
{
    const auto describe = [](const QRectF &box) {
        return QStringLiteral("x %1..%2 y %3..%4")
            .arg(box.left())
            .arg(box.right())
            .arg(box.top())
            .arg(box.bottom());
    };
    QStringList outside;
    // pdftotext writes its boxes to six decimals; the ink is rendered at a quarter point.
    const QRectF wordArea = area.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const PdfWord &word : pdfWords(pdf))
        if (!wordArea.contains(word.box))
            outside << QStringLiteral("page %1: \"%2\" at %3")
                           .arg(word.page)
                           .arg(word.text, describe(word.box));
    const QVector<QRectF> ink = pdfInkBoxes(pdf);
    // Allows one pixel of rounding on each side: for an area starting at x 36, ink from 35.75
    // still passes.
    const QRectF inkArea = area.adjusted(-0.25, -0.25, 0.25, 0.25);
    for (qsizetype page = 0; page < ink.size(); ++page)
        if (!ink[page].isEmpty() && !inkArea.contains(ink[page]))
            outside << QStringLiteral("page %1: ink at %2").arg(page + 1).arg(describe(ink[page]));
    // Without this line, a file that could not be rendered would look like one whose marks all lie
    // inside.
    if (ink.isEmpty())
        outside << QStringLiteral("no page rendered");
    return outside;
}

QString pdfInfo(const QString &pdf)
{
    return toolOutput(PDFINFO_PATH, {pdf});
}

// A report line "Pages: 3" gives 3. When pdfinfo fails there is no match, the capture is empty and
// toInt() turns it into 0.
int pdfPages(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(pdfInfo(pdf)).captured(1).toInt();
}

QPointF pdfPrintableOrigin(const QPageSize &pageSize)
{
    // Set up as the fake PDF printer sets up its own.
    const auto printer = PrinterGraphics::pdfPrinter(QStringLiteral("origin"), QString(), pageSize);
    // In the usual page mode the paint rectangle is the paper less its margins, so its corner is
    // the left and top margin: margins of 18 and 36 points give (18, 36).
    return printer->pageLayout().paintRect(QPageLayout::Point).topLeft();
}
