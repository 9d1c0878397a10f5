// SPDX-License-Identifier: GPL-3.0-or-later
// prints Vantrell's own pages on a print queue, the print dialog's choices taken from its arguments
//
// The program runs as it does for a user (its windows offscreen, its menu commands routed as a
// click routes them) over the real print path: the printer is made and set up for the default
// queue exactly as for the dialog, then started as the dialog's answer starts it. Only the
// dialog itself is left out, and the progress dialog's Cancel is pressed, when asked, after a
// given sheet. Each page's printable area, and the factor a page too large for it is drawn
// at, is reported; tools/cups-check.sh reads what the queue made of it.
#include "app/app.h"
#include "calllist/mainwindow.h"
#include "calllist/numberspage.h"
#include "calllist/numberspagewindow.h"
#include "cards/cardsheet.h"
#include "help/helppages.h"
#include "platform/printergraphics.h"
#include "platform/qtprinting.h"
#include "platform/qtservices.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/wordlists.h"
#include "words/wordlistinuse.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace
{

QTextStream out(stdout);

// The choices a user makes in the print dialog, made without one.
class AnsweredPrinting : public QtPrinting
{
public:
    std::optional<QPageSize> paper;
    std::optional<QMarginsF> margins; // points
    int copies = 1;
    QString file;            // "Print to File"
    QStringList cupsOptions; // name, value, name, value...: what the dialog's Properties set
    QString afterDialog;     // a shell command run as the dialog closes, before the job begins
    QRectF printable;        // of the last job, in points from the paper's top-left

protected:
    bool choose(QPrinter &printer) override
    {
        if (!file.isEmpty())
            printer.setOutputFileName(file);
        if (paper)
            printer.setPageSize(*paper);
        if (margins)
            printer.setPageMargins(*margins, QPageLayout::Point);
        printer.setCopyCount(copies);
        if (!cupsOptions.isEmpty())
            printer.printEngine()->setProperty(QtPrinting::CupsOptionsKey, cupsOptions);
        printable = printer.pageLayout().paintRectPoints();
        out << printer.docName() << ": "
            << (file.isEmpty() ? QStringLiteral("queue ") + printer.printerName() : file) << ", "
            << printer.pageLayout().pageSize().key() << ", printable area x " << printable.x()
            << " y " << printable.y() << " w " << printable.width() << " h " << printable.height()
            << ", " << copies << " copies\n";
        if (!afterDialog.isEmpty()) {
            out.flush();
            QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), afterDialog});
        }
        return true;
    }
};

void reportFit(const QString &output, const QSizeF &extent, const QRectF &printable)
{
    out << output << ": layout " << extent.width() << " x " << extent.height() << " pt, drawn at "
        << QString::number(PrinterGraphics::fitFactor(extent, printable.size()), 'f', 5) << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints Vantrell's card sheets (cards), word card sheets of the hardest answers to fit "
        "(wordcards), numbers page (numbers) and help (help) on the "
        "default print queue ($PRINTER), as a user would through the print dialog."));
    parser.addHelpOption();
    const QCommandLineOption paperOption(
        QStringLiteral("paper"), QStringLiteral("Paper: A4 or Letter (default: the queue's)."),
        QStringLiteral("size"));
    const QCommandLineOption marginsOption(
        QStringLiteral("margins"),
        QStringLiteral("Margins as chosen in the dialog: left,top,right,bottom in points."),
        QStringLiteral("l,t,r,b"));
    const QCommandLineOption copiesOption(QStringLiteral("copies"),
                                          QStringLiteral("Copies chosen in the dialog."),
                                          QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption batchOption(QStringLiteral("batch"),
                                         QStringLiteral("Sheets in a batch of cards."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption classOption(QStringLiteral("class-size"),
                                         QStringLiteral("The class size."), QStringLiteral("n"),
                                         QStringLiteral("99"));
    const QCommandLineOption fileOption(QStringLiteral("pdf"),
                                        QStringLiteral("Print to this file, not to the queue."),
                                        QStringLiteral("file"));
    const QCommandLineOption stopOption(
        QStringLiteral("stop-after"),
        QStringLiteral("Press Cancel in the progress dialog once n sheets are drawn."),
        QStringLiteral("n"));
    const QCommandLineOption cupsOption(
        QStringLiteral("cups-option"),
        QStringLiteral("A job option as the dialog's Properties set it (repeatable)."),
        QStringLiteral("name=value"));
    const QCommandLineOption afterDialogOption(
        QStringLiteral("after-dialog"),
        QStringLiteral("Run this shell command as the dialog closes, before the job begins (a "
                       "printer removed, the print service stopped)."),
        QStringLiteral("command"));
    parser.addOptions({paperOption, marginsOption, copiesOption, batchOption, classOption,
                       fileOption, stopOption, cupsOption, afterDialogOption});
    parser.addPositionalArgument(QStringLiteral("pages"),
                                 QStringLiteral("cards, wordcards, numbers, help"),
                                 QStringLiteral("pages..."));
    parser.process(application);
    const auto fail = [](const QString &why) {
        std::fprintf(stderr, "vantrell_queueprint: %s\n", qPrintable(why));
        return 2;
    };

    AnsweredPrinting printing;
    if (parser.isSet(paperOption)) {
        const QString paper = parser.value(paperOption).toLower();
        if (paper != QLatin1String("a4") && paper != QLatin1String("letter"))
            return fail(QStringLiteral("paper must be A4 or Letter"));
        printing.paper =
            QPageSize(paper == QLatin1String("a4") ? QPageSize::A4 : QPageSize::Letter);
    }
    if (parser.isSet(marginsOption)) {
        const QStringList sides = parser.value(marginsOption).split(QLatin1Char(','));
        if (sides.size() != 4)
            return fail(QStringLiteral("margins are four numbers: left,top,right,bottom"));
        printing.margins = QMarginsF(sides[0].toDouble(), sides[1].toDouble(), sides[2].toDouble(),
                                     sides[3].toDouble());
    }
    printing.copies = parser.value(copiesOption).toInt();
    printing.file = parser.value(fileOption);
    printing.afterDialog = parser.value(afterDialogOption);
    for (const QString &option : parser.values(cupsOption)) {
        const int equals = option.indexOf(QLatin1Char('='));
        if (equals < 1)
            return fail(QStringLiteral("a job option is name=value"));
        printing.cupsOptions << option.left(equals) << option.mid(equals + 1);
    }
    const QStringList pages = parser.positionalArguments();
    if (pages.isEmpty())
        return fail(QStringLiteral("which pages? cards, wordcards, numbers or help"));

    // The rest of the program's services answer as a user's would, and keep what they are
    // told: a message means that something did not print. The settings stay in a folder of
    // their own; the help's date stamp is the real time.
    FakeServices fakes;
    QtClock clock;
    Services services = fakes.services();
    services.printing = &printing;
    services.clock = &clock;
    App app(services);
    app.setQuitAction([] {});
    app.start();
    Settings::model().setAsRead(Settings::Key::ClassSize, parser.value(classOption).toInt());
    Settings::model().setAsRead(Settings::Key::BatchSize, parser.value(batchOption).toInt());
    if (parser.isSet(stopOption))
        fakes.progress.cancelAfter = parser.value(stopOption).toInt();
    MainWindow *main = app.openInstance<MainWindow>();

    for (const QString &page : pages) {
        if (page == QLatin1String("cards")) {
            app.route(MenuItem::FilePrintBingoCardBatch, main);
            reportFit(page, CardSheet::extent(), printing.printable);
        } else if (page == QLatin1String("wordcards")) {
            // A list in use whose 25 answers are on every card: the longest, the widest, one
            // in three lines and a word broken between its letters among them.
            const WordList list = cardTestList(25);
            QString error;
            if (!WordListInUse::instance().use(list, list.title, fakes.folders, &error))
                return fail(error);
            app.route(MenuItem::FilePrintBingoCardBatch, main);
            WordListInUse::instance().useNumbers(fakes.folders);
            reportFit(page, CardSheet::extent(), printing.printable);
        } else if (page == QLatin1String("numbers")) {
            main->prepareListButton()->click();
            NumbersPageWindow *numbers = app.openInstance<NumbersPageWindow>();
            if (!numbers)
                return fail(QStringLiteral("the numbers page did not open"));
            app.route(MenuItem::FilePrintNumbersPage, numbers);
            reportFit(page,
                      NumbersPage::extent(Settings::ClassSize, app.addresses().MakerWebAddress),
                      printing.printable);
        } else if (page == QLatin1String("help")) {
            app.route(MenuItem::FilePrintHelp, main);
            reportFit(page, helpPageExtent(helpDateStamp(clock.now())), printing.printable);
        } else {
            return fail(QStringLiteral("no pages called \"%1\"").arg(page));
        }
    }
    out.flush();
    if (!fakes.dialogs.messages.isEmpty())
        return fail(fakes.dialogs.messages.join(QLatin1Char(' ')));
    return 0;
}
