// printing the help text, page by page, with a page number and a date stamp
#include "help/helpprinting.h"

#include "app/app.h"
#include "help/help.h"
#include "help/styledtextprinter.h"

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
    g.DrawString(QStringLiteral("page ") + QString::number(page), PageNumberLeft, FooterBaseline);
    g.DrawString(dateStamp, DateStampLeft, FooterBaseline);
}

} // namespace

QString helpDateStamp(const QDateTime &when)
{
    const QLocale locale;
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.date(), QLocale::ShortFormat);
}

bool printHelpText(App &app)
{
    // One stamp for the whole job, taken before the dialog waits for the user.
    const QString dateStamp = helpDateStamp(QDateTime::currentDateTime());

    QString error;
    if (std::unique_ptr<Graphics> g =
            app.services().printing->OpenPrinterDialog(QStringLiteral("Vantrell Help"), &error)) {
        g->TextFont(QStringLiteral("Courier"));
        g->TextSize(10);
        g->ForeColor(Qt::black);
        g->Bold(true);

        StyledTextPrinter printer(app.instance<Help>()->Text(), *g, ColumnWidth);
        int page = 1;
        while (!printer.EOF()) {
            printer.DrawBlock(ColumnLeft, ColumnTop, BlockHeight);
            // A new page only while text remains: no empty page at the end.
            if (!printer.EOF()) {
                drawFooter(*g, page, dateStamp);
                bodyFont(*g);
                g->NextPage();
                ++page;
            }
        }
        drawFooter(*g, page, dateStamp);
        // The job ends, and prints, as g goes.
    } else if (!error.isEmpty()) {
        app.services().dialogs->MsgBox(QStringLiteral("The help text could not be printed. ") +
                                       error);
    }

    // The help window closes whether or not anything was printed. An open one is enough:
    // making a window only to close it would flash it on the screen.
    if (Help *help = app.openInstance<Help>())
        help->close();
    return true;
}
