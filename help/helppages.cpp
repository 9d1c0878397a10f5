// SPDX-License-Identifier: GPL-3.0-or-later
// the help text on paper: a column of text page by page, each page with its number and a date stamp
#include "help/helppages.h"

#include "help/styledtextprinter.h"
#include "platform/graphics.h"
#include "platform/paintergraphics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>

namespace
{

// Prints a text as a column split over fixed-size pages, with a page number and date stamp at the
// foot of each. printHelpPages() first reports the extent to the surface, then lets one
// StyledTextPrinter fill block after block until its text ends. Body and footer draw on the same
// Graphics, so each sets its own font before drawing.
constexpr double ColumnWidth = 540 - 48;
// The body ends at 36 + 672 = 708, 12 above the footer's baseline.
constexpr double BlockHeight = 720 - 48;
constexpr double ColumnLeft = 36;
constexpr double ColumnTop = 36;
constexpr double FooterBaseline = 720;
constexpr double PageNumberLeft = 40;
constexpr double DateStampLeft = 100;
constexpr double FontSize = 10;
const QString FooterFont = QStringLiteral("Arial");

void bodyFont(Graphics &g)
{
    g.TextFont(QStringLiteral("Courier"));
    g.Bold(true);
}

void drawFooter(Graphics &g, int page, const QString &dateStamp)
{
    g.TextFont(FooterFont);
    g.Bold(false);
    g.DrawString(QCoreApplication::translate("HelpPages", "page %1").arg(page), PageNumberLeft,
                 FooterBaseline);
    g.DrawString(dateStamp, DateStampLeft, FooterBaseline);
}

} // namespace

QString helpDateStamp(const QDateTime &when)
{
    const QLocale locale;
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.date(), QLocale::ShortFormat);
}

QSizeF helpPageExtent(const QString &dateStamp)
{
    const QFontMetricsF footer(PainterGraphics::fontFor(FooterFont, FontSize, false));
    // The column reaches 36 + 492 = 528, so only a stamp wider than 428 widens the page.
    return QSizeF(
        qMax(ColumnLeft + ColumnWidth, DateStampLeft + footer.horizontalAdvance(dateStamp)),
        FooterBaseline + footer.descent());
}

int printHelpPages(Graphics &g, const QString &text, const QString &dateStamp)
{
    g.setPageExtent(helpPageExtent(dateStamp));
    bodyFont(g);
    g.TextSize(FontSize);
    g.ForeColor(Qt::black);

    StyledTextPrinter printer(text, g, ColumnWidth);
    int page = 1;
    while (!printer.atEnd()) {
        printer.DrawBlock(ColumnLeft, ColumnTop, BlockHeight);
        // Checked again after the block, so text that ends with a page adds no blank one; the last
        // footer is drawn after the loop.
        if (!printer.atEnd()) {
            drawFooter(g, page, dateStamp);
            // The footer left its own font on g; without this the next page's text would start in
            // it.
            bodyFont(g);
            g.NextPage();
            ++page;
        }
    }
    drawFooter(g, page, dateStamp);
    return page;
}
