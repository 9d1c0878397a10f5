// the help text on paper: a column of text page by page, each page with its number and a date stamp
#include "help/helppages.h"

#include "help/styledtextprinter.h"
#include "platform/graphics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace
{

constexpr double ColumnWidth = 540 - 48;
constexpr double BlockHeight = 720 - 48;
constexpr double ColumnLeft = 36;
constexpr double ColumnTop = 36;
constexpr double FooterBaseline = 720;
constexpr double PageNumberLeft = 40;
constexpr double DateStampLeft = 100;

void bodyFont(Graphics &g)
{
    g.TextFont(QStringLiteral("Courier"));
    g.Bold(true);
}

void drawFooter(Graphics &g, int page, const QString &dateStamp)
{
    g.TextFont(QStringLiteral("Arial"));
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

int printHelpPages(Graphics &g, const QString &text, const QString &dateStamp)
{
    bodyFont(g);
    g.TextSize(10);
    g.ForeColor(Qt::black);

    StyledTextPrinter printer(text, g, ColumnWidth);
    int page = 1;
    while (!printer.EOF()) {
        printer.DrawBlock(ColumnLeft, ColumnTop, BlockHeight);
        if (!printer.EOF()) {
            drawFooter(g, page, dateStamp);
            bodyFont(g);
            g.NextPage();
            ++page;
        }
    }
    drawFooter(g, page, dateStamp);
    return page;
}
