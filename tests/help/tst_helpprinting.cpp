// SPDX-License-Identifier: GPL-3.0-or-later
// Print Help: numbered pages with a date stamp, from either window, on the recording surface
// and through the real print path into a PDF
#include "app/app.h"
#include "app/translations.h"
#include "calllist/mainwindow.h"
#include "help/helpprinting.h"
#include "help/helpwindow.h"
#include "platform/paintergraphics.h"
#include "shell/menuitems.h"
#include "support/fakes.h"
#include "support/pdfread.h"
#include "support/testenv.h"
#include "textcoverage.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

namespace
{

// The baseline both footer strings stand on, in the page's own coordinates. The body column ends
// at 36 + 672 = 708, so a body line cannot reach it. printsIntoPdf adds it to the printable area's
// top to find the same line on paper.
constexpr double FooterBaseline = 720;

// Tells a footer by its place alone: x 40 is the page number, x 100 the date stamp. Body lines
// start at x 36, so they never match. The exact comparison needs the recorded coordinates to be
// the very numbers the page was drawn with.
bool isFooter(const DrawCall &call)
{
    return call.y == FooterBaseline && (call.x == 40 || call.x == 100);
}

// Chooses Print Help in the main window or in the help window. A longer text, when given,
// goes into the help window's text area first.
void choosePrintHelp(App &app, const QString &from, const QString &text)
{
    // Asking for the help window's text area also opens the window. With a text and "main", help
    // is therefore open while the main window prints; with an empty text and "main", nothing here
    // opens it.
    if (!text.isEmpty())
        app.instance<HelpWindow>()->textArea()->setPlainText(text);
    // The second argument of route is the window the command comes from, so this picks which
    // window's Print Help is tried.
    if (from == QLatin1String("help"))
        app.route(MenuItem::FilePrintHelp, app.instance<HelpWindow>());
    else
        app.route(MenuItem::FilePrintHelp, app.instance<MainWindow>());
}

} // namespace

// Drives Print Help through App with faked services and reads back what reached the paper. Each
// test sets the fake printer's mode, calls choosePrintHelp and then looks at the recorded draw
// calls or at the words of a written PDF; pageExtentHoldsEveryMark alone calls the page drawing
// directly. In the tests that build an App, the fakes are declared before it, so they outlive it.
class TestHelpPrinting : public VantrellTest
{
    Q_OBJECT
private slots:
    // A test in another language leaves the English texts for the next.
    void cleanup() { installTestTranslations(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that slot adds.
    void printsNumberedPages_data();
    void printsNumberedPages();
    void bothWindowsPrintTheSameText();
    void mainWindowPrintsWithoutOpeningHelp_data();
    void mainWindowPrintsWithoutOpeningHelp();
    void nothingPrinted_data();
    void nothingPrinted();
    void printsIntoPdf_data();
    void printsIntoPdf();
    void pageExtentHoldsEveryMark_data();
    void pageExtentHoldsEveryMark();
    void pagesFitThePrintableArea_data();
    void pagesFitThePrintableArea();
};

void TestHelpPrinting::printsNumberedPages_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("text");      // empty: the help text itself
    QTest::addColumn<int>("expectedPages"); // 0: three or more

    QTest::newRow("help text from the help window") << "help" << QString() << 2;
    QTest::newRow("help text from the main window, help closed") << "main" << QString() << 2;
    QTest::newRow("a short text from the help window") << "help" << textcoverage::longText(6) << 1;
    // Three pages or more are needed for the check on evenly filled pages: with two, the first is
    // the only full one and has nothing to be compared with.
    QTest::newRow("long text from the help window") << "help" << textcoverage::longText(70) << 0;
    QTest::newRow("long text from the main window, help open")
        << "main" << textcoverage::longText(70) << 0;
}

void TestHelpPrinting::printsNumberedPages()
{
    QFETCH(QString, from);
    QFETCH(QString, text);
    QFETCH(int, expectedPages);

    FakeServices fakes;
    App app(fakes.services());
    // The mode has to be set before the command, as the whole print job runs inside
    // choosePrintHelp.
    fakes.printing.mode = FakePrinting::Record;
    const QString expectedText = text.isEmpty() ? HelpWindow::HelpText() : text;

    // A fixed moment makes the stamp predictable: 14:05 on 3 November 2026.
    fakes.clock.moment = QDateTime(QDate(2026, 11, 3), QTime(14, 5));
    choosePrintHelp(app, from, text);

    QCOMPARE(fakes.printing.dialogsShown, 1);
    QCOMPARE(fakes.printing.recordings.size(), 1);
    const Recording &recording = *fakes.printing.recordings.first();
    QVERIFY(recording.released);
    // Printing closes the help window, even when the command came from the main window while help
    // was open.
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);
    // The app has let go of the window by now, but the widget itself may only go once events are
    // handled, so this waits for it.
    QTRY_VERIFY(topLevelWindows<HelpWindow>().isEmpty());

    const int pages = recording.pages();
    // A new page is asked for between pages and not after the last, so two pages make one call. An
    // extra call would put a blank sheet at the end.
    QCOMPARE(recording.nextPages(), pages - 1);
    if (expectedPages > 0)
        QCOMPARE(pages, expectedPages);
    else
        QVERIFY(pages >= 3);

    // One footer a page, numbered from 1, and one date stamp, the same on every page.
    const QString stamp =
        recording.onPage(1).isEmpty() ? QString() : recording.onPage(1).last().text;
    // A default QLocale follows the program's current default, so the expected stamp isn't tied to
    // one country's way of writing times.
    const QLocale locale;
    // The stamp is the time, a comma and the date. It was read from the last call on page 1, as
    // the footer closes a page and its stamp comes second; had page 1 been empty, this comparison
    // would fail on an empty string.
    QCOMPARE(stamp, locale.toString(QTime(14, 5), QLocale::ShortFormat) + QStringLiteral(", ") +
                        locale.toString(QDate(2026, 11, 3), QLocale::ShortFormat));
    // The same face, size and weight as the body, so that ascent and descent turn a recorded
    // baseline into the top and bottom of its line.
    const QFontMetricsF body(PainterGraphics::fontFor(QStringLiteral("Courier"), 10, true));
    QStringList drawn;
    // Below zero means no full page has been counted yet.
    int linesOnFullPage = -1;
    for (int page = 1; page <= pages; ++page) {
        QVector<DrawCall> footers;
        QVector<DrawCall> lines;
        // Sorts the calls into two lists without changing their order, so the page number stays
        // first among the footers and the stamp second.
        for (const DrawCall &call : recording.onPage(page))
            (isFooter(call) ? footers : lines) << call;
        QCOMPARE(footers.size(), 2);
        QCOMPARE(footers.at(0).text, QStringLiteral("page %1").arg(page));
        QCOMPARE(footers.at(0).x, 40.0);
        QCOMPARE(footers.at(1).text, stamp);
        QCOMPARE(footers.at(1).x, 100.0);
        for (const DrawCall &footer : footers) {
            QCOMPARE(footer.font, QStringLiteral("Arial"));
            QCOMPARE(footer.size, 10.0);
            QVERIFY(!footer.bold);
            QCOMPARE(footer.color, QColor(Qt::black));
        }
        // The footer closes the page: nothing is drawn after it.
        QVERIFY(isFooter(recording.onPage(page).last()));

        // A page with nothing but a footer is a failure too.
        QVERIFY(!lines.isEmpty());
        for (const DrawCall &line : lines) {
            QCOMPARE(line.font, QStringLiteral("Courier"));
            QCOMPARE(line.size, 10.0);
            QVERIFY(line.bold);
            QCOMPARE(line.color, QColor(Qt::black));
            QCOMPARE(line.x, 36.0);
            // No wrap width is handed over: the text was already broken into lines before it was
            // drawn.
            QCOMPARE(line.wrap, 0.0);
            // The column runs from 36 down to 36 + 672 = 708. Both the top and the bottom of the
            // line have to lie in it, give or take half a point of rounding.
            QVERIFY(line.y - body.ascent() >= 36 - 0.5);
            QVERIFY(line.y + body.descent() <= 36 + 672 + 0.5);
            drawn << line.text;
        }
        // Pages but the last are filled alike.
        if (page < pages) {
            // The first page sets the measure and later full pages may differ by two lines. Empty
            // lines take up room without being drawn, so equally full pages can have slightly
            // different counts: 38 against 40 passes, 37 does not.
            if (linesOnFullPage < 0)
                linesOnFullPage = lines.size();
            QVERIFY(qAbs(lines.size() - linesOnFullPage) <= 2);
        }
    }
    // The check returns an empty string when the drawn lines account for the text, otherwise a
    // message saying what is wrong.
    const QString coverage = textcoverage::check(expectedText, drawn);
    QVERIFY2(coverage.isEmpty(), qPrintable(coverage));
}

// Both jobs run in one App, the main window's first, while no help window is open. Body lines are
// compared with their positions, so a different line break or a shifted column shows as well as a
// different word.
void TestHelpPrinting::bothWindowsPrintTheSameText()
{
    FakeServices fakes;
    App app(fakes.services());
    fakes.printing.mode = FakePrinting::Record;
    choosePrintHelp(app, QStringLiteral("main"), QString());
    choosePrintHelp(app, QStringLiteral("help"), QString());
    QCOMPARE(fakes.printing.recordings.size(), 2);
    const auto body = [](const Recording &recording) {
        QStringList lines;
        for (const DrawCall &call : recording.strings())
            if (!isFooter(call))
                lines << QStringLiteral("%1@%2,%3").arg(call.text).arg(call.x).arg(call.y);
        return lines;
    };
    const QStringList fromMain = body(*fakes.printing.recordings.at(0));
    // Two empty jobs would also be equal, so the first has to hold something.
    QVERIFY(!fromMain.isEmpty());
    QCOMPARE(body(*fakes.printing.recordings.at(1)), fromMain);
}

void TestHelpPrinting::mainWindowPrintsWithoutOpeningHelp_data()
{
    // The mode passes through the table as an int and is cast back to FakePrinting::Mode in the
    // test.
    QTest::addColumn<int>("mode");
    QTest::newRow("printed") << int(FakePrinting::Record);
    QTest::newRow("cancelled") << int(FakePrinting::Cancel);
}

void TestHelpPrinting::mainWindowPrintsWithoutOpeningHelp()
{
    QFETCH(int, mode);
    // Counts the help windows that come on screen, however briefly.
    class ShownHelpWindows : public QObject
    {
    public:
        // Goes up with each showing, so a window that is opened and closed again within the
        // command still counts, which a look at the open windows afterwards would miss.
        int count = 0;

    protected:
        // Only watches: returning false lets each event go on to its receiver. The cast leaves out
        // show events for other kinds of object.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<HelpWindow *>(watched))
                ++count;
            return false;
        }
    } shown;
    FakeServices fakes;
    App app(fakes.services());
    fakes.printing.mode = FakePrinting::Mode(mode);
    auto *main = app.instance<MainWindow>();
    // A filter on the application object sees events before their receivers do, whichever object
    // they are for. It is in place only during the command, after the main window has been made.
    qApp->installEventFilter(&shown);
    choosePrintHelp(app, QStringLiteral("main"), QString());
    qApp->removeEventFilter(&shown);

    QCOMPARE(fakes.printing.dialogsShown, 1);
    QCOMPARE(fakes.printing.recordings.size(), mode == FakePrinting::Record ? 1 : 0);
    QCOMPARE(shown.count, 0);
    QVERIFY(topLevelWindows<HelpWindow>(false).isEmpty());
    // The main window is still the same object, neither closed nor made anew by the printing.
    QCOMPARE(app.openInstance<MainWindow>(), main);
}

void TestHelpPrinting::nothingPrinted_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("mode");
    // Whether the user is told. Cancelling is the user's own choice and stays silent; a failed
    // printer or a refused job brings one message.
    QTest::addColumn<bool>("message");

    QTest::newRow("cancelled in the main window") << "main" << int(FakePrinting::Cancel) << false;
    QTest::newRow("cancelled in the help window") << "help" << int(FakePrinting::Cancel) << false;
    QTest::newRow("printer fails to start in the main window")
        << "main" << int(FakePrinting::FailToStart) << true;
    QTest::newRow("printer fails to start in the help window")
        << "help" << int(FakePrinting::FailToStart) << true;
    // This failure comes at the end of the job, after the pages have been drawn, and so differs
    // from a printer that does not start.
    QTest::newRow("printer does not take the job from the main window")
        << "main" << int(FakePrinting::FailToSend) << true;
}

void TestHelpPrinting::nothingPrinted()
{
    QFETCH(QString, from);
    QFETCH(int, mode);
    QFETCH(bool, message);

    FakeServices fakes;
    App app(fakes.services());
    fakes.printing.mode = FakePrinting::Mode(mode);
    choosePrintHelp(app, from, QString());

    QCOMPARE(fakes.printing.dialogsShown, 1);
    // A job the printer did not take was drawn all the same.
    QCOMPARE(fakes.printing.recordings.size(), mode == FakePrinting::FailToSend ? 1 : 0);
    // The help window closes after a cancelled or failed job just as after a printed one.
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);
    QTRY_VERIFY(topLevelWindows<HelpWindow>().isEmpty());
    QCOMPARE(fakes.dialogs.messages.size(), message ? 1 : 0);
    // The message is a fixed sentence followed by the reason, which the fake keeps in one field
    // for a refused job and in another for a printer that did not start.
    if (message)
        QCOMPARE(fakes.dialogs.messages.first(),
                 QStringLiteral("The help text could not be printed. ") +
                     (mode == FakePrinting::FailToSend ? fakes.printing.sendFailure
                                                       : fakes.printing.failure));
}

void TestHelpPrinting::printsIntoPdf_data()
{
    QTest::addColumn<QString>("text"); // empty: the help text itself
    QTest::addColumn<QLocale>("locale");
    // The footer's first word in the row's language, which the page number follows.
    QTest::addColumn<QString>("pageWord");
    QTest::newRow("the help text") << QString() << QLocale::c() << "page";
    QTest::newRow("a long text") << textcoverage::longText(70) << QLocale::c() << "page";
    // Umlauts, "ß" and German quotation marks on paper, and the footer in German too.
    QTest::newRow("the help text in German")
        << QString() << QLocale(QLocale::German, QLocale::Germany) << "Seite";
}

void TestHelpPrinting::printsIntoPdf()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(QString, pageWord);
    // The language has to be in place before the App is built and the help text fetched, so that
    // windows, text and footer all come out in it. cleanup puts English back.
    Translations::install(locale);

    // The same job on the recording surface tells how many pages there are to be.
    int expectedPages = 0;
    {
        FakeServices fakes;
        App app(fakes.services());
        choosePrintHelp(app, QStringLiteral("help"), text);
        // The count is copied out because the recording belongs to this block's fakes. The mode
        // was left as the fakes start out, which therefore has to be one that records.
        expectedPages = fakes.printing.recordings.first()->pages();
    }

    // Declared before the App so that the folder, which is deleted with this object, is still
    // there for as long as the App lives.
    QTemporaryDir dir;
    FakeServices fakes;
    App app(fakes.services());
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("help.pdf"));
    choosePrintHelp(app, QStringLiteral("help"), text);
    QVERIFY(app.openInstance<HelpWindow>() == nullptr);

    // A wrong page count ends the test here, which also keeps the page indexes below within the
    // footer list.
    QCOMPARE(pdfPages(fakes.printing.pdfPath), expectedPages);
    const QVector<PdfWord> words = pdfWords(fakes.printing.pdfPath);
    QVERIFY(!words.isEmpty());

    // The footers sit on the baseline 720 points below the printable area's top.
    const QPointF origin = pdfPrintableOrigin(fakes.printing.pageSize);
    QStringList bodyWords;
    // Pages count from 1, so the list has one entry more than there are pages and entry 0 stays
    // unused.
    QVector<QStringList> footers(expectedPages + 1);
    for (const PdfWord &word : words) {
        // A word is on the footer line if its box crosses the baseline, starting above it and
        // ending below. Body lines end at 708 and so lie wholly above 720.
        const bool onFooterLine = word.box.top() < origin.y() + FooterBaseline &&
                                  word.box.bottom() > origin.y() + FooterBaseline;
        if (onFooterLine)
            footers[word.page] << word.text;
        else
            bodyWords << word.text;
    }
    for (int page = 1; page <= expectedPages; ++page) {
        const QStringList footer = footers.at(page);
        // The page word, the number and at least one word of date stamp.
        QVERIFY2(footer.size() >= 3, qPrintable(footer.join(QLatin1Char(' '))));
        // The list is in parentheses because the macro would otherwise take the comma between the
        // braces for the start of another argument.
        QCOMPARE(footer.mid(0, 2), (QStringList{pageWord, QString::number(page)}));
    }
    const QString source = text.isEmpty() ? HelpWindow::HelpText() : text;
    // Splitting at runs of white space makes line breaks and indents irrelevant. What remains is
    // that each word reaches the paper whole, once and in its order.
    QCOMPARE(bodyWords,
             source.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
}

void TestHelpPrinting::pageExtentHoldsEveryMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the help text") << HelpWindow::HelpText();
    QTest::newRow("a long text") << textcoverage::longText(70);
}

void TestHelpPrinting::pageExtentHoldsEveryMark()
{
    QFETCH(QString, text);
    const QString stamp = helpDateStamp(QDateTime(QDate(2026, 11, 3), QTime(14, 5)));
    // The pages are drawn straight onto a recording surface, with no App, dialog or printer in
    // between.
    RecordingGraphics g;
    QVERIFY(printHelpPages(g, text, stamp) >= 1);

    // A printer with less room than a page's extent draws it smaller: every mark lies inside
    // the extent, the footer's descent on its foot.
    const QSizeF extent = helpPageExtent(stamp);
    // The hundredth of a point allows for rounding at the right and bottom only; nothing may lie
    // left of or above the origin.
    const QRectF within = QRectF(QPointF(), extent).adjusted(0, 0, 0.01, 0.01);
    // Starts as a null rectangle, which drops out of the first union and so doesn't pull the
    // result towards the origin.
    QRectF reached;
    for (const DrawCall &call : g.recording()->calls) {
        // Checked before page changes are skipped, so they too have to carry the one extent: each
        // page of a job is scaled alike.
        QCOMPARE(call.extent, extent);
        if (call.kind == DrawCall::NextPage)
            continue;
        QVERIFY2(within.contains(call.box()), qPrintable(call.text));
        reached |= call.box();
    }
    // The extent ends exactly where the lowest mark does. Any taller, and pages would be shrunk on
    // printers that could take them at full size.
    QCOMPARE(reached.bottom(), extent.height());
}

void TestHelpPrinting::pagesFitThePrintableArea_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QMarginsF>("margins"); // points: the printer's, or wider ones the user chose
    QTest::addColumn<bool>("smaller");
    // Left, top, right and bottom. US Letter is 612 by 792 points, which leaves 576 by 720: the
    // footer's baseline would lie on the very edge and its descent beyond. A4, 595 by 842, leaves
    // 770 in height, enough for the page as it is.
    const QMarginsF laser(18, 36, 18, 36);
    QTest::newRow("US Letter on an office laser: the footer's descent too low")
        << QPageSize(QPageSize::Letter) << laser << true;
    QTest::newRow("A4 on an office laser: as it is") << QPageSize(QPageSize::A4) << laser << false;
    // Inch margins leave 451 by 698 points, less than the 720 down to the footer's baseline alone,
    // so the page has to shrink.
    QTest::newRow("A4, inch margins chosen in the dialog")
        << QPageSize(QPageSize::A4) << QMarginsF(72, 72, 72, 72) << true;
}

void TestHelpPrinting::pagesFitThePrintableArea()
{
    QFETCH(QPageSize, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(bool, smaller);
    QTemporaryDir dir;
    FakeServices fakes;
    App app(fakes.services());
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("help.pdf"));
    fakes.printing.pageSize = paper;
    fakes.printing.margins = margins;
    choosePrintHelp(app, QStringLiteral("help"), textcoverage::longText(70));

    const QString pdf = fakes.printing.pdfPath;
    // The paper in points less its margins, in the same coordinates as the word boxes read from
    // the PDF.
    const QRectF printable =
        QRectF(QPointF(), paper.size(QPageSize::Point)).marginsRemoved(margins);
    const QStringList outside = pdfMarksOutside(pdf, printable);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));

    // Drawn at the largest factor that fits, about the printable area's top-left: the column's
    // left edge and the page numbers stand where the factor puts them.
    const QSizeF extent = helpPageExtent(helpDateStamp(fakes.clock.now()));
    // The tighter of the two directions decides, and 1 is the upper limit, so a page is never
    // enlarged. On A4 with inch margins the height alone brings the factor to under 698 / 720,
    // about 0.97.
    const double factor =
        qMin(1.0, qMin(printable.width() / extent.width(), printable.height() / extent.height()));
    // Makes sure the row really tries the case it is named for, scaled or unscaled.
    QCOMPARE(factor < 1, smaller);
    const QPointF origin = printable.topLeft();
    const QVector<PdfWord> words = pdfWords(pdf);
    QVERIFY(pdfPages(pdf) >= 3);
    QVERIFY(!words.isEmpty());
    int pageNumbers = 0;
    for (const PdfWord &word : words) {
        const QString where = QStringLiteral("%1 at %2").arg(word.text).arg(word.box.left());
        // The word stands for a footer wherever it turns up, so the printed text itself must not
        // contain it; the count after the loop depends on that.
        if (word.text == QLatin1String("page")) {
            ++pageNumbers;
            QVERIFY2(qAbs(word.box.left() - (origin.x() + 40 * factor)) <= 0.5, qPrintable(where));
        } else {
            // The date stamp, further right at 100, passes this as well as the body text does.
            QVERIFY2(word.box.left() >= origin.x() + 36 * factor - 0.5, qPrintable(where));
        }
    }
    QCOMPARE(pageNumbers, pdfPages(pdf));
    // The first word printed sits exactly on the column's left edge; the loop has only shown that
    // no word lies left of it.
    QVERIFY(qAbs(words.first().box.left() - (origin.x() + 36 * factor)) <= 0.5);
}

// The class is declared in a source file rather than a header, so the output of moc for it is
// included here, after the class is complete.
VANTRELL_TEST_MAIN(TestHelpPrinting)
#include "tst_helpprinting.moc"
