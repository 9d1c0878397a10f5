// SPDX-License-Identifier: GPL-3.0-or-later
// the card batch print job: settings checks, print dialog, pages, release, menus, real PDF
#include "support/fakes.h"
#include "support/pdfread.h"
#include "support/testenv.h"

#include "app/app.h"
#include "cards/bingoprint.h"
#include "cards/cardcode.h"
#include "cards/cardnumberpool.h"
#include "cards/cardsheet.h"
#include "platform/paintergraphics.h"
#include "platform/printergraphics.h"
#include "settings/addresses.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "shell/menubars.h"
#include "shell/menuitems.h"
#include "support/recording.h"
#include "support/wordlists.h"
#include "words/wordlistinuse.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <limits>

namespace
{

// What one page of a sheet holds, in drawing order: kind, font size, count.
struct Run {
    DrawCall::Kind kind;
    // Compared for strings alone; the 0 given for rectangles is a filler.
    double size;
    int count;
};
// The counts add up to 229 calls a page: four cards with 25 squares, 5 letters, a credit line, 25
// numbers and a code each, under one heading. The offsets below depend on this order, so a change
// in how a sheet is drawn must be made in all three places.
const Run SheetRuns[] = {{DrawCall::String, 16, 1},   // heading
                         {DrawCall::Rect, 0, 100},    // squares
                         {DrawCall::String, 30, 20},  // letters
                         {DrawCall::String, 10, 4},   // credit lines
                         {DrawCall::String, 30, 100}, // numbers
                         {DrawCall::String, 10, 4}};  // codes
// 125, the index of the first number on a page.
constexpr int NumbersOffset = 1 + 100 + 20 + 4;
// 225, the index of the first of the four codes, which end the page.
constexpr int CodesOffset = NumbersOffset + 100;

// Checks one page against SheetRuns, then the texts. The QtTest macros return from this function
// alone when they fail, so a caller that loops over pages has to ask QTest::currentTestFailed() to
// stop.
void verifySheet(const QVector<DrawCall> &page, int classSize)
{
    int i = 0;
    for (const Run &run : SheetRuns)
        for (int n = 0; n < run.count; ++n, ++i) {
            // Has to come before page[i] is read, or a page cut short would be read past its end.
            QVERIFY2(i < page.size(), "the page ends early");
            QCOMPARE(page[i].kind, DrawCall::Kind(run.kind));
            if (run.kind == DrawCall::String)
                QCOMPARE(page[i].size, run.size);
        }
    // After the last run i is 229, so this catches anything drawn beyond the expected calls.
    QCOMPARE(page.size(), i);
    QCOMPARE(page.first().text, QStringLiteral("Class of  ") + QString::number(classSize));
    // Index 121 is the first credit line, right after the heading, the squares and the letters.
    QVERIFY(page[1 + 100 + 20].text.startsWith(QLatin1String("Tovek  ")));
    for (int n = NumbersOffset; n < CodesOffset; ++n) {
        bool isNumber = false;
        // toInt alone would give 0 for text that is no number; the flag keeps such text apart from
        // a number out of range.
        const int number = page[n].text.toInt(&isNumber);
        QVERIFY2(isNumber && number >= 1 && number <= classSize, qPrintable(page[n].text));
    }
}

// The print command as the application runs it, with the settings given.
CardBatchOutcome printBatch(FakeServices &fakes, int classSize, int batchSize)
{
    return runBingoCardBatch(fakes.services(), classSize, batchSize,
                             QStringLiteral("https://maker.test/"));
}

QStringList numbersOn(const QVector<DrawCall> &page)
{
    QStringList numbers;
    // Also bounded by the page's size, so a short page gives a short list for the caller to
    // compare instead of a read out of range.
    for (int n = NumbersOffset; n < CodesOffset && n < page.size(); ++n)
        numbers << page[n].text;
    return numbers;
}

// The numbers of every sheet of a recorded job, or of a PDF read back, one list a sheet.
QVector<QStringList> sheetNumbers(const Recording &job)
{
    QVector<QStringList> sheets;
    for (int page = 1; page <= job.pages(); ++page)
        sheets << numbersOn(job.onPage(page));
    return sheets;
}

// Reads the numbers in the order in which the PDF reader gives the words, so its lists are for
// comparing with each other. Letters are left out because toInt gives 0 for them, and the
// heading's class size because its box is lower than 30 points.
QVector<QStringList> sheetNumbers(const QString &pdf)
{
    QVector<QStringList> sheets;
    for (const QVector<PdfWord> &words : pdfWordsByPage(pdf)) {
        QStringList numbers;
        for (const PdfWord &word : words)
            if (word.box.height() >= 30 && word.text.toInt() > 0) // not the heading's class size
                numbers << word.text;
        sheets << numbers;
    }
    return sheets;
}

// Kept in 64 bits although the value fits in 32, so that multiplying it by a count of copies does
// not overflow: twice it is 4,294,967,294.
constexpr qint64 LargestSettingsBatch = std::numeric_limits<qint32>::max();

// The most sheets a job may have for a file of limit bytes.
constexpr qint64 mostSheets(qint64 limit)
{
    // The fixed part of the file comes off first, and the division rounds down. The result is
    // therefore the last count whose estimate fits, and one sheet more goes over the limit.
    return (limit - PdfBytesBesideSheets) / PdfBytesPerSheet;
}

// Numbers in messages as a teacher in the United States reads them.
class UsNumbers
{
public:
    // By the time this body runs, m_before has already been constructed and holds the old default,
    // so the change cannot overwrite what is to be restored.
    UsNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs at the end of the test's scope, also when a failing check returns early, so the locale
    // does not leak into the next test.
    ~UsNumbers() { QLocale::setDefault(m_before); }

private:
    // A default-constructed QLocale is a copy of the default locale of that moment.
    QLocale m_before;
};

} // namespace

// Each test makes its own FakeServices and picks with printing.mode what the print dialog leads
// to: a recording of the drawing calls, a real PDF file, a cancelled dialog or a printer that
// fails at the start or at the end. Most then run the batch directly and compare its outcome with
// what the fakes saw: dialogs, messages, progress and pages. The PDF tests read the finished file
// back, so they also cover what happens between the drawing calls and the paper.
class TestBingoPrint : public VantrellTest
{
    Q_OBJECT
private slots:

    void batchPrintsSheetsWithPagesBetweenOnly_data();
    void batchPrintsSheetsWithPagesBetweenOnly();
    void cardsChangeFromSheetToSheetAndJobToJob();
    void dialogThatGivesNoPrinterPrintsNothing_data();
    void dialogThatGivesNoPrinterPrintsNothing();
    void printerThatRefusesTheJobIsReported();
    void settingsThatCannotPrintAreRefusedBeforeTheDialog_data();
    void settingsThatCannotPrintAreRefusedBeforeTheDialog();
    void menuItemPrintsFromBothMenuBars_data();
    void menuItemPrintsFromBothMenuBars();
    void pdfHoldsSheetsWhereTheyWereDrawn_data();
    void pdfHoldsSheetsWhereTheyWereDrawn();
    void sheetsFitThePrintableArea_data();
    void sheetsFitThePrintableArea();
    void stoppedJobIsDroppedAfterTheSheetsDrawn_data();
    void stoppedJobIsDroppedAfterTheSheetsDrawn();
    void batchLargerThanTheMenuOffersIsConfirmedFirst_data();
    void batchLargerThanTheMenuOffersIsConfirmedFirst();
    void copiesArePrintedAsDifferentSheets_data();
    void copiesArePrintedAsDifferentSheets();
    void pageRangeIsTheBatchsSheets_data();
    void pageRangeIsTheBatchsSheets();
    void countsHoldForTheLargestJob_data();
    void countsHoldForTheLargestJob();
    void jobLargerThanItsFileCanHoldIsRefusedUndrawn_data();
    void jobLargerThanItsFileCanHoldIsRefusedUndrawn();
    void pdfStaysWithinItsSizeEstimate_data();
    void pdfStaysWithinItsSizeEstimate();
    void printedCodesRebuildThePrintedCards_data();
    void printedCodesRebuildThePrintedCards();
    void codesOfALongJobAllDiffer();
    void wordCardsReadBackFromThePdf_data();
    void wordCardsReadBackFromThePdf();
    void wordCardPdfStaysWithinItsSizeEstimate_data();
    void wordCardPdfStaysWithinItsSizeEstimate();
    void menuItemPrintsWordCardsOfTheListInUse();
};

void TestBingoPrint::batchPrintsSheetsWithPagesBetweenOnly_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("classSize");
    QTest::newRow("one sheet") << 1 << 42;
    QTest::newRow("batch size from a settings file, 7 sheets") << 7 << 25;
    QTest::newRow("sixty sheets") << 60 << 99;
}

// Follows a plain job from the settings to its release. Sixty sheets must give 240 cards, 59 page
// breaks and 241 shuffles: one for the job and one for each card.
void TestBingoPrint::batchPrintsSheetsWithPagesBetweenOnly()
{
    QFETCH(int, batchSize);
    QFETCH(int, classSize);
    FakeServices fakes;

    const CardBatchOutcome outcome = printBatch(fakes, classSize, batchSize);

    QCOMPARE(outcome.status, CardBatchOutcome::Printed);
    QCOMPARE(outcome.pages, batchSize);
    QCOMPARE(outcome.cards, 4 * batchSize);
    QCOMPARE(outcome.shuffles, 1 + 4 * batchSize);
    QCOMPARE(fakes.printing.dialogsShown, 1);
    QCOMPARE(fakes.printing.lastDocumentName, QStringLiteral("Vantrell Bingo Cards"));
    QVERIFY(fakes.dialogs.messages.isEmpty());
    QCOMPARE(fakes.printing.recordings.size(), 1);
    const Recording &job = *fakes.printing.recordings.first();
    QVERIFY(job.released);
    QCOMPARE(job.pages(), batchSize);
    QCOMPARE(job.nextPages(), batchSize - 1);
    // A page break after the last sheet would send a blank page out of the printer.
    QVERIFY(job.calls.last().kind != DrawCall::NextPage);
    // Stops at the first bad page: a failure inside verifySheet does not leave this function by
    // itself.
    for (int page = 1; page <= batchSize && !QTest::currentTestFailed(); ++page)
        verifySheet(job.onPage(page), classSize);
}

// Compares two cards on one sheet, two sheets of one job and the first sheets of two jobs. The
// large class of 99 makes two equal cards by chance practically impossible.
void TestBingoPrint::cardsChangeFromSheetToSheetAndJobToJob()
{
    FakeServices fakes;
    printBatch(fakes, 99, 2);
    printBatch(fakes, 99, 2);
    QCOMPARE(fakes.printing.recordings.size(), 2);
    const Recording &first = *fakes.printing.recordings[0];
    const Recording &second = *fakes.printing.recordings[1];
    const QStringList sheet1 = numbersOn(first.onPage(1));
    // The numbers are drawn card by card, so the first 25 are one card and the next 25 its
    // neighbour.
    QVERIFY(sheet1.mid(0, 25) != sheet1.mid(25, 25));
    QVERIFY(sheet1 != numbersOn(first.onPage(2)));
    QVERIFY(sheet1 != numbersOn(second.onPage(1)));
}

// The enums travel through the table as int and are cast back in the test, which spares them a
// registration with Qt's type system.
void TestBingoPrint::dialogThatGivesNoPrinterPrintsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled: nothing said")
        << int(FakePrinting::Cancel) << int(CardBatchOutcome::Cancelled) << QStringList();
    QTest::newRow("printer fails to start: the printer's reason, told once")
        << int(FakePrinting::FailToStart) << int(CardBatchOutcome::PrinterFailed)
        << QStringList{"The bingo cards could not be printed. The printer is out of paper."};
}

void TestBingoPrint::dialogThatGivesNoPrinterPrintsNothing()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QStringList, messages);
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Mode(mode);
    // Set for both rows, so the cancelled one also shows that a reason lying ready is not told
    // when the user simply backed out.
    fakes.printing.failure = QStringLiteral("The printer is out of paper.");
    QCOMPARE(int(printBatch(fakes, 42, 5).status), status);
    QCOMPARE(fakes.printing.dialogsShown, 1);
    QVERIFY(fakes.printing.recordings.isEmpty());
    QCOMPARE(fakes.dialogs.messages, messages);
}

// Here the printer starts and fails at the end, unlike FailToStart, where nothing is recorded. The
// three sheets were drawn, so the outcome still counts them, the job is ended exactly once, and
// the printer's reason follows the program's own sentence.
void TestBingoPrint::printerThatRefusesTheJobIsReported()
{
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::FailToSend;
    fakes.printing.sendFailure = QStringLiteral("The printer did not take the job: it is off.");
    const CardBatchOutcome outcome = printBatch(fakes, 42, 3);
    QCOMPARE(outcome.status, CardBatchOutcome::PrinterFailed);
    QCOMPARE(outcome.pages, 3);
    QCOMPARE(fakes.printing.recordings.size(), 1);
    QCOMPARE(fakes.printing.recordings.first()->ends, 1);
    QCOMPARE(fakes.dialogs.messages,
             QStringList{"The bingo cards could not be printed. The printer did not take the "
                         "job: it is off."});
}

// The values lie just outside the limits, then far out. A card needs 25 different numbers, so 24
// is too few, and 100 would bring in a number with three digits.
void TestBingoPrint::settingsThatCannotPrintAreRefusedBeforeTheDialog_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<QString>("named"); // what the message must name
    QTest::newRow("class too small for a card") << 24 << 1 << "from 25 to 99";
    QTest::newRow("class with three-digit numbers") << 100 << 1 << "from 25 to 99";
    QTest::newRow("class size zero") << 0 << 5 << "from 25 to 99";
    QTest::newRow("negative class size") << -7 << 5 << "from 25 to 99";
    QTest::newRow("batch size zero") << 42 << 0 << "at least 1 sheet";
    QTest::newRow("negative batch size") << 42 << -3 << "at least 1 sheet";
}

void TestBingoPrint::settingsThatCannotPrintAreRefusedBeforeTheDialog()
{
    QFETCH(int, classSize);
    QFETCH(int, batchSize);
    QFETCH(QString, named);
    // The settings are in place before the App is built, so the menu route meets the same values
    // that the direct call below is given.
    Settings::model().setAsRead(Settings::Key::ClassSize, classSize);
    Settings::model().setAsRead(Settings::Key::BatchSize, batchSize);
    FakeServices fakes;
    App app(fakes.services());
    app.route(MenuItem::FilePrintBingoCardBatch, nullptr);
    QCOMPARE(printBatch(fakes, classSize, batchSize).status, CardBatchOutcome::Refused);
    // Counts both attempts: neither the menu nor the direct call may get as far as the print
    // dialog.
    QCOMPARE(fakes.printing.dialogsShown, 0);
    QVERIFY(fakes.printing.recordings.isEmpty());
    // Once through the menu, once directly: the same message each time.
    QCOMPARE(fakes.dialogs.messages.size(), 2);
    QCOMPARE(fakes.dialogs.messages.at(0), fakes.dialogs.messages.at(1));
    QVERIFY2(fakes.dialogs.messages.first().contains(named),
             qPrintable(fakes.dialogs.messages.first()));
    // Nothing of the settings is changed by a refused job.
    QCOMPARE(Settings::ClassSize, classSize);
    QCOMPARE(Settings::BatchSize, batchSize);
}

void TestBingoPrint::menuItemPrintsFromBothMenuBars_data()
{
    QTest::addColumn<int>("bar");
    QTest::newRow("main window's menu bar") << 1;
    QTest::newRow("numbers page's menu bar") << 2;
}

void TestBingoPrint::menuItemPrintsFromBothMenuBars()
{
    QFETCH(int, bar);
    Settings::model().setAsRead(Settings::Key::ClassSize, 42);
    Settings::model().setAsRead(Settings::Key::BatchSize, 1);
    FakeServices fakes;
    App app(fakes.services());
    // The two bars have different classes, and the conditional operator needs one common type, so
    // both are cast to their base.
    MenuBarModel &menus = bar == 1 ? static_cast<MenuBarModel &>(app.menuBar1())
                                   : static_cast<MenuBarModel &>(app.menuBar2());
    QAction *item = menus.item(MenuItem::FilePrintBingoCardBatch);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    item->trigger();
    QCOMPARE(fakes.printing.dialogsShown, 1);
    QCOMPARE(fakes.printing.recordings.size(), 1);
    QCOMPARE(fakes.printing.recordings.first()->pages(), 1);
    // The same job without the menu; one more dialog shows that the call does not depend on the
    // menu item.
    app.printCardBatch();
    QCOMPARE(fakes.printing.dialogsShown, 2);
}

void TestBingoPrint::pdfHoldsSheetsWhereTheyWereDrawn_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QString>("paperName"); // as pdfinfo names it
    QTest::newRow("US Letter") << QPageSize(QPageSize::Letter) << "612 x 792 pts (letter)";
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << "595 x 842 pts (A4)";
}

// Finds each printed number by its place in the PDF and compares that place with the fixed
// coordinates of the sheet. It runs on two papers because the sheet starts at the printable area's
// corner, which the paper decides.
void TestBingoPrint::pdfHoldsSheetsWhereTheyWereDrawn()
{
    QFETCH(QPageSize, paper);
    QFETCH(QString, paperName);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = pdf;
    fakes.printing.pageSize = paper;
    QCOMPARE(printBatch(fakes, 42, 2).status, CardBatchOutcome::Printed);

    const QString info = pdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY2(info.contains(paperName), qPrintable(info));

    const QVector<QVector<PdfWord>> pages = pdfWordsByPage(pdf);
    QCOMPARE(pages.size(), 2);

    // Word boxes are measured from the paper's corner and the sheet from the printable area's;
    // taking this origin away makes the two comparable.
    const QPointF origin = pdfPrintableOrigin(paper);
    // pdftotext's box runs from the font's ascent to its descent around the baseline.
    const double descent =
        QFontMetricsF(PainterGraphics::fontFor(QStringLiteral("Helvetica"), 30, false)).descent();
    const double headingDescent =
        QFontMetricsF(PainterGraphics::fontFor(QStringLiteral("Helvetica"), 16, false)).descent();
    // Tight enough to tell the one-unit differences between the cards' offsets apart.
    const double Tolerance = 0.5;
    // A single digit starts 10 points further right than two digits in the same column. The steps
    // between columns are uneven, 52, 53, 51 and 52 points, so they are listed and not calculated.
    const int OneDigitBaseX[5] = {28, 80, 133, 184, 236};
    const int TwoDigitBaseX[5] = {18, 70, 123, 174, 226};
    const int BaseY[5] = {135, 187, 239, 291, 343};

    for (const QVector<PdfWord> &words : pages) {
        int numbers = 0;
        int letters = 0;
        bool heading = false;
        for (const PdfWord &word : words) {
            const QRectF box = word.box.translated(-origin);
            if (word.text == QLatin1String("Class")) {
                heading = true;
                QVERIFY2(qAbs(box.left() - 20) <= Tolerance,
                         qPrintable(QString::number(box.left())));
                QVERIFY2(qAbs(box.bottom() - headingDescent - 30) <= Tolerance,
                         qPrintable(QString::number(box.bottom())));
            }
            // The length is tested too, because contains() alone would also accept a piece such as
            // "IN".
            if (QStringLiteral("BINGO").contains(word.text) && word.text.size() == 1)
                ++letters;
            bool isNumber = false;
            const int number = word.text.toInt(&isNumber);
            if (!isNumber || box.height() < 30) // the heading's class size is smaller print
                continue;
            ++numbers;
            // The square the number stands in tells its card, row and column.
            const int right = box.center().x() > 300 ? 1 : 0;
            const int lower = box.center().y() > 400 ? 1 : 0;
            // Squares repeat every 52 points. A middle at x 360 on the right-hand card gives (360
            // - 10 - 298) / 52 = 1, the second column. The cast cuts toward zero, so a middle
            // slightly left of the card would also give 0; the check against the square itself
            // catches that.
            const int column = int((box.center().x() - 10 - 298 * right) / 52);
            const int row = int((box.center().y() - 100 - 348 * lower) / 52);
            QVERIFY(column >= 0 && column < 5 && row >= 0 && row < 5);
            // The right-hand card is shifted by 298 points for one digit and by 299 for two: in
            // the first column a 7 starts at 28 + 298 = 326, a 42 at 18 + 299 = 317.
            const double x = (number < 10 ? OneDigitBaseX[column] + 298 * right
                                          : TwoDigitBaseX[column] + 299 * right);
            // The lower numbers are shifted by 347 points although their squares are shifted by
            // 348, so the numbers stand one point higher in the lower squares.
            const double baseline = BaseY[row] + 347 * lower;
            const QString where =
                QStringLiteral("%1 at %2,%3").arg(word.text).arg(box.left()).arg(box.bottom());
            QVERIFY2(qAbs(box.left() - x) <= Tolerance, qPrintable(where));
            QVERIFY2(qAbs(box.bottom() - descent - baseline) <= Tolerance, qPrintable(where));
            // Inside its 50-point square.
            const QRectF square(10 + 52 * column + 298 * right, 100 + 52 * row + 348 * lower, 50,
                                50);
            QVERIFY2(square.contains(box), qPrintable(where));
        }
        QVERIFY(heading);
        // Without the counts a page that had lost some numbers would pass, since the checks above
        // run for the words that are found.
        QCOMPARE(numbers, 100);
        QCOMPARE(letters, 20);
    }
}

// The sheet is 566 points wide and 706 high, measured from the printable corner to the outer edges
// of the squares. The factor is the smaller of width and height available over those sizes, and at
// most 1: a sheet with room to spare is not enlarged.
void TestBingoPrint::sheetsFitThePrintableArea_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QMarginsF>("margins"); // points: the printer's, or wider ones the user chose
    QTest::addColumn<double>("factor");     // what the sheet is drawn at
    const QMarginsF laser(18, 36, 18, 36);
    const QMarginsF inch(72, 72, 72, 72);
    QTest::newRow("A4 on an office laser: 7 points too wide")
        << QPageSize(QPageSize::A4) << laser << 559.0 / 566;
    // Room is left both ways here: 612 - 36 = 576 points for 566, and 792 - 72 = 720 for 706.
    QTest::newRow("US Letter on an office laser: as it is")
        << QPageSize(QPageSize::Letter) << laser << 1.0;
    // 595 - 144 leaves 451 points of width, a factor of about 0.80; the height of 842 - 144 = 698
    // would allow 0.99, so the width rules.
    QTest::newRow("A4, inch margins: the width decides")
        << QPageSize(QPageSize::A4) << inch << 451.0 / 566;
    // 792 - 144 leaves 648 points of height for 706, about 0.92, while the width of 576 points is
    // enough.
    QTest::newRow("US Letter, an inch at the top and the bottom: the height decides")
        << QPageSize(QPageSize::Letter) << QMarginsF(18, 72, 18, 72) << 648.0 / 706;
}

// Checks the drawn result two ways: no mark may lie outside the printable area, and the outer
// edges must stand where the factor puts them. The first alone would also accept a sheet shrunk
// too far.
void TestBingoPrint::sheetsFitThePrintableArea()
{
    QFETCH(QPageSize, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(double, factor);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = pdf;
    fakes.printing.pageSize = paper;
    fakes.printing.margins = margins;
    QCOMPARE(printBatch(fakes, 42, 2).status, CardBatchOutcome::Printed);

    const QRectF printable =
        QRectF(QPointF(), paper.size(QPageSize::Point)).marginsRemoved(margins);
    const QStringList outside = pdfMarksOutside(pdf, printable);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));

    // Drawn at the factor about the printable area's top-left: the squares' outer edges, which
    // bound the sheet, and the heading stand where the factor puts them.
    const QPointF origin = printable.topLeft();
    const QVector<QRectF> ink = pdfInkBoxes(pdf);
    QCOMPARE(ink.size(), 2);
    for (const QRectF &page : ink) {
        const QString where = QStringLiteral("ink x %1..%2 y ..%3")
                                  .arg(page.left())
                                  .arg(page.right())
                                  .arg(page.bottom());
        // Unscaled, the squares begin at x 10 and end at 10 + 298 + 258 = 566 and at y 100 + 348 +
        // 258 = 706, where 258 is four steps of 52 and one square of 50.
        QVERIFY2(qAbs(page.left() - (origin.x() + 10 * factor)) <= 0.5, qPrintable(where));
        QVERIFY2(qAbs(page.right() - (origin.x() + 566 * factor)) <= 0.5, qPrintable(where));
        QVERIFY2(qAbs(page.bottom() - (origin.y() + 706 * factor)) <= 0.5, qPrintable(where));
    }
    int headings = 0;
    // The heading is text and the edges above come from the squares; checking its start at 20
    // times the factor shows that both are scaled alike.
    for (const PdfWord &word : pdfWords(pdf))
        if (word.text == QLatin1String("Class")) {
            ++headings;
            QVERIFY2(qAbs(word.box.left() - (origin.x() + 20 * factor)) <= 0.5,
                     qPrintable(QString::number(word.box.left())));
        }
    QCOMPARE(headings, 2);
}

void TestBingoPrint::stoppedJobIsDroppedAfterTheSheetsDrawn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("drawn"); // sheets drawn before Cancel
    QTest::newRow("stopped after 2 of 5 sheets") << int(FakePrinting::Record) << 5 << 2;
    QTest::newRow("stopped before the first sheet") << int(FakePrinting::Record) << 5 << 0;
    QTest::newRow("stopped after 3 of 10 sheets into a PDF file: no file left")
        << int(FakePrinting::Pdf) << 10 << 3;
    QTest::newRow("stopped after 2 of 5 sheets for a printer that would refuse the job")
        << int(FakePrinting::FailToSend) << 5 << 2;
}

// Cancel is a normal end: the sheets already drawn are counted, the job is aborted once and no
// message appears. For the printer that would refuse the job this means its refusal is not
// reported either, as the job is dropped and not sent.
void TestBingoPrint::stoppedJobIsDroppedAfterTheSheetsDrawn()
{
    QFETCH(int, mode);
    QFETCH(int, batchSize);
    QFETCH(int, drawn);
    QTemporaryDir dir;
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Mode(mode);
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
    fakes.progress.cancelAfter = drawn;

    const CardBatchOutcome outcome = printBatch(fakes, 42, batchSize);

    QCOMPARE(outcome.status, CardBatchOutcome::Stopped);
    QCOMPARE(outcome.pages, drawn);
    QCOMPARE(outcome.cards, 4 * drawn);
    // The job's own shuffle is made before the first sheet, so a job stopped with no sheet drawn
    // still counts one.
    QCOMPARE(outcome.shuffles, 1 + 4 * drawn);
    QCOMPARE(fakes.progress.lastStep, drawn + 1); // asked once more, and stopped there
    QCOMPARE(fakes.progress.ended, 1);
    QCOMPARE(fakes.printing.aborts, 1);
    QVERIFY(fakes.dialogs.messages.isEmpty());
    QVERIFY(fakes.dialogs.dialogs.isEmpty());
    if (mode == FakePrinting::Pdf) {
        // An aborted PDF job must not leave a half-written file that could be taken for a finished
        // batch.
        QVERIFY(!QFile::exists(fakes.printing.pdfPath));
    } else {
        const Recording &job = *fakes.printing.recordings.first();
        QVERIFY(job.released);
        QCOMPARE(job.pages(), drawn);
        // With nothing drawn, drawn - 1 would be -1; the count of page breaks is 0 then.
        QCOMPARE(job.nextPages(), qMax(0, drawn - 1));
    }
}

void TestBingoPrint::batchLargerThanTheMenuOffersIsConfirmedFirst_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pages"); // Cancel pressed after these, if the job gets that far
    // The prepared answer is Cancel, so a question asked here by mistake would stop the job and
    // show up in the status.
    QTest::newRow("the menu's largest batch, 60 sheets: printed unasked")
        << 60 << int(Dialogs::CancelButton) << QString() << int(CardBatchOutcome::Printed) << 60;
    QTest::newRow("61 sheets from a settings file, declined: no print dialog")
        << 61 << int(Dialogs::CancelButton) << "Print 61 sheets of bingo cards?"
        << int(CardBatchOutcome::Declined) << 0;
    QTest::newRow("61 sheets, confirmed: printed")
        << 61 << int(Dialogs::ActionButton) << "Print 61 sheets of bingo cards?"
        << int(CardBatchOutcome::Printed) << 61;
    QTest::newRow("a million sheets, confirmed: printed until stopped after 2")
        << 1000000 << int(Dialogs::ActionButton) << "Print 1,000,000 sheets of bingo cards?"
        << int(CardBatchOutcome::Stopped) << 2;
}

// The question comes before the print dialog, so declining it must leave no dialog, no progress
// window and no recording.
void TestBingoPrint::batchLargerThanTheMenuOffersIsConfirmedFirst()
{
    QFETCH(int, batchSize);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, status);
    QFETCH(int, pages);
    // The expected question is written with commas, as in 1,000,000, which depends on the locale.
    const UsNumbers locale;
    FakeServices fakes;
    fakes.dialogs.answers << Dialogs::Button(answer);
    // When this equals the size of the job, the job ends before a further step is asked for, so
    // the rows with 60 and 61 pages are printed whole.
    fakes.progress.cancelAfter = pages;

    QCOMPARE(int(printBatch(fakes, 42, batchSize).status), status);

    const bool asked = !question.isEmpty();
    QCOMPARE(fakes.dialogs.dialogs.size(), asked ? 1 : 0);
    if (asked) {
        const MessageDialogContent &shown = fakes.dialogs.dialogs.first();
        QCOMPARE(shown.message, question);
        QVERIFY2(shown.explanation.contains(QLatin1String("at most 60 sheets")),
                 qPrintable(shown.explanation));
        QVERIFY(shown.cancelVisible);
    }
    const bool printing = status != CardBatchOutcome::Declined;
    QCOMPARE(fakes.printing.dialogsShown, printing ? 1 : 0);
    QCOMPARE(fakes.progress.begun, printing ? 1 : 0);
    QCOMPARE(fakes.printing.recordings.size(), printing ? 1 : 0);
    if (printing)
        QCOMPARE(fakes.printing.recordings.first()->pages(), pages);
    // The question is collected under dialogs; messages holds the failure reports, and there is
    // none in any of these rows.
    QVERIFY(fakes.dialogs.messages.isEmpty());
}

void TestBingoPrint::copiesArePrintedAsDifferentSheets_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("recording surface") << int(FakePrinting::Record);
    QTest::newRow("PDF file, read back") << int(FakePrinting::Pdf);
}

// The batch makes the copies itself, as more sheets: 3 sheets twice are 6 pages with 24 cards from
// one run of shuffles. A printer repeating finished pages would hand out the same cards twice.
void TestBingoPrint::copiesArePrintedAsDifferentSheets()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Mode(mode);
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
    fakes.printing.copies = 2;

    const CardBatchOutcome outcome = printBatch(fakes, 99, 3);

    QCOMPARE(outcome.status, CardBatchOutcome::Printed);
    QCOMPARE(outcome.pages, 6);
    QCOMPARE(outcome.cards, 24);
    QCOMPARE(outcome.shuffles, 1 + 24); // one pool for both copies
    // The job already holds both copies, so the printer has to be told one; left at 2 it would put
    // out 12 pages.
    QCOMPARE(fakes.printing.printerCopies, 1);
    // The text goes to the progress window with its place markers unfilled; the numbers follow
    // separately as step and total.
    QCOMPARE(fakes.progress.text, QStringLiteral("Printing sheet %1 of %2"));
    QCOMPARE(fakes.progress.total, 6);
    QCOMPARE(fakes.progress.lastStep, 6);

    QVector<QStringList> sheets;
    if (mode == FakePrinting::Pdf) {
        QCOMPARE(pdfPages(fakes.printing.pdfPath), 6);
        sheets = sheetNumbers(fakes.printing.pdfPath);
    } else {
        const Recording &job = *fakes.printing.recordings.first();
        QCOMPARE(job.pages(), 6);
        QCOMPARE(job.nextPages(), 5);
        sheets = sheetNumbers(job);
    }
    QCOMPARE(sheets.size(), 6);
    // The second copy is new cards, not the first again.
    for (int sheet = 0; sheet < 3; ++sheet) {
        QCOMPARE(sheets[sheet].size(), 100);
        // Sheet 1 is compared with sheet 4, 2 with 5 and 3 with 6: the same place in the first and
        // the second copy.
        QVERIFY2(sheets[sheet] != sheets[sheet + 3], qPrintable(QString::number(sheet + 1)));
    }
}

void TestBingoPrint::pageRangeIsTheBatchsSheets_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("first"); // the pages chosen in the dialog; 0: all
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("sheets"); // what is printed
    // In the table 0 stands for no range; the test then leaves the fake's page range unset.
    QTest::newRow("60 sheets, all") << 60 << 0 << 0 << 1 << 60;
    QTest::newRow("60 sheets, pages 3 to 5: three sheets") << 60 << 3 << 5 << 1 << 3;
    QTest::newRow("pages 3 to 5, 2 copies: six sheets") << 60 << 3 << 5 << 2 << 6;
    QTest::newRow("5 sheets, page 5 alone") << 5 << 5 << 5 << 1 << 1;
    QTest::newRow("1 sheet, pages 1 to 1") << 1 << 1 << 1 << 1 << 1;
    // Nothing a dialog should give; the batch as it stands then.
    QTest::newRow("a range past the batch: the batch") << 5 << 4 << 9 << 1 << 5;
}

// The range picks how many sheets are made and the copies multiply that: pages 3 to 5 are 3
// sheets, twice gives 6. Outcome, progress total and recorded pages must agree on the figure.
void TestBingoPrint::pageRangeIsTheBatchsSheets()
{
    QFETCH(int, batchSize);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, copies);
    QFETCH(int, sheets);
    FakeServices fakes;
    fakes.printing.copies = copies;
    if (first > 0)
        fakes.printing.pageRange = qMakePair(first, last);

    const CardBatchOutcome outcome = printBatch(fakes, 75, batchSize);

    // The dialog offered the batch's sheets as its pages: 1 to the batch size.
    QCOMPARE(fakes.printing.offeredPages, batchSize);
    QCOMPARE(outcome.status, CardBatchOutcome::Printed);
    QCOMPARE(outcome.pages, sheets);
    QCOMPARE(fakes.progress.total, sheets);
    QCOMPARE(fakes.printing.recordings.size(), 1);
    QCOMPARE(fakes.printing.recordings.first()->pages(), sheets);
}

// These totals go beyond 32 bits: two copies of the largest batch are 4,294,967,294 sheets, which
// a 32-bit int cannot hold. The expected values are therefore 64-bit.
void TestBingoPrint::countsHoldForTheLargestJob_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("copies");
    QTest::addColumn<qint64>("sheets"); // the job's announced total
    QTest::newRow("the largest batch a settings file holds")
        << int(LargestSettingsBatch) << 1 << LargestSettingsBatch;
    QTest::newRow("the largest batch, 2 copies")
        << int(LargestSettingsBatch) << 2 << 2 * LargestSettingsBatch;
    // The printer asks for far more copies than a job makes, so the count is held at
    // MaxBatchCopies before it is multiplied.
    QTest::newRow("the largest batch, more copies than a job makes")
        << int(LargestSettingsBatch) << std::numeric_limits<int>::max()
        << MaxBatchCopies * LargestSettingsBatch;
    // A count of 0 is taken as one copy; multiplied as it stands it would give an empty job.
    QTest::newRow("a printer that says no copies: one set") << 5 << 0 << qint64(5);
}

void TestBingoPrint::countsHoldForTheLargestJob()
{
    QFETCH(int, batchSize);
    QFETCH(int, copies);
    QFETCH(qint64, sheets);
    FakeServices fakes;
    fakes.dialogs.defaultAnswer = Dialogs::ActionButton;
    fakes.printing.copies = copies;
    // Stopping after three sheets makes it possible to test the announced total without drawing
    // billions of pages.
    fakes.progress.cancelAfter = 3;

    const CardBatchOutcome outcome = printBatch(fakes, 25, batchSize);

    QCOMPARE(fakes.progress.total, sheets);
    // The smaller of the two, so the expectation would also hold for a job of fewer than three
    // sheets.
    QCOMPARE(outcome.pages, qMin<qint64>(3, sheets));
    QCOMPARE(outcome.cards, 4 * outcome.pages);
    QCOMPARE(outcome.shuffles, 1 + 4 * outcome.pages);
}

void TestBingoPrint::jobLargerThanItsFileCanHoldIsRefusedUndrawn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("fileLimit"); // 0: the printer's own
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("explanation"); // empty: the one every refusal gives for its limit
    const qint64 pdf = PrinterGraphics::PdfFileLimit;
    // A limit equal to the estimate for 10 sheets puts the border where a test can reach it: 10
    // sheets are printed, while 11, or 5 sheets in 3 copies, are refused.
    const qint64 tenSheets = estimatedPdfBytes(10);
    // 60 sheets in 17,400 copies are 1,044,000 sheets, more than the 894,757 named in the advice.
    // The batch alone is small, so it is the copies that take it over.
    QTest::newRow("60 sheets x 17,400 copies into a PDF, past 2 GiB: refused undrawn, no file")
        << int(FakePrinting::Pdf) << qint64(0) << 60 << 17400 << true
        << "Their print file would take about 2.3 GB, and a print file can hold at most 2.0 GB. "
           "Print at most 894,757 sheets at a time: choose fewer copies or a smaller batch size.";
    // The largest count allowed and the next one are tried as a pair, so an estimate that is off
    // by one sheet in either direction fails one of the two rows.
    QTest::newRow("the most sheets a PDF holds: the job goes ahead")
        << int(FakePrinting::Record) << pdf << int(mostSheets(pdf)) << 1 << false << QString();
    QTest::newRow("one sheet more: refused")
        << int(FakePrinting::Record) << pdf << int(mostSheets(pdf) + 1) << 1 << true << QString();
    QTest::newRow("copies count: 5 sheets x 3 copies past a file for 10")
        << int(FakePrinting::Record) << tenSheets << 5 << 3 << true << QString();
    QTest::newRow("10 sheets into a PDF of their estimate: printed whole, within it")
        << int(FakePrinting::Pdf) << tenSheets << 10 << 1 << false << QString();
    QTest::newRow("11 sheets into it: refused, no file")
        << int(FakePrinting::Pdf) << tenSheets << 11 << 1 << true << QString();
    QTest::newRow("a printer of no known limit: a million sheets go ahead")
        << int(FakePrinting::Record) << qint64(0) << 60 << 17400 << false << QString();
}

// The job's size is checked after the dialog, when copies and printer are known, but before
// drawing. A refused job therefore has a printer to give back, by one abort, yet no progress
// window, no page and no file.
void TestBingoPrint::jobLargerThanItsFileCanHoldIsRefusedUndrawn()
{
    QFETCH(int, mode);
    QFETCH(qint64, fileLimit);
    QFETCH(int, batchSize);
    QFETCH(int, copies);
    QFETCH(bool, refused);
    QFETCH(QString, explanation);
    const UsNumbers locale;
    QTemporaryDir dir;
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Mode(mode);
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
    // With 0 in the table the fake keeps its own limit, which in the PDF row is the printer's; the
    // advice is checked against that same figure further down.
    if (fileLimit > 0)
        fakes.printing.fileLimit = fileLimit;
    fakes.printing.copies = copies;
    fakes.dialogs.defaultAnswer = Dialogs::ActionButton; // print a batch the menu does not offer
    const qint64 drawn = 20; // then Cancel: the large jobs are not drawn whole
    fakes.progress.cancelAfter = drawn;

    const CardBatchOutcome outcome = printBatch(fakes, 42, batchSize);

    const qint64 sheets = qint64(batchSize) * copies;
    if (refused) {
        // TooLarge is kept apart from PrinterFailed: the printer did nothing wrong, and the remedy
        // is a smaller job.
        QCOMPARE(outcome.status, CardBatchOutcome::TooLarge);
        QCOMPARE(outcome.pages, 0);
        QCOMPARE(fakes.progress.begun, 0);
        QCOMPARE(fakes.printing.aborts, 1);
        QCOMPARE(fakes.dialogs.messages,
                 QStringList{QStringLiteral("The bingo cards could not be printed: %1 sheets are "
                                            "too many for one print job.")
                                 .arg(QLocale().toString(sheets))});
        const QString shown = fakes.dialogs.explanations.first();
        const qint64 limit = fileLimit > 0 ? fileLimit : PrinterGraphics::PdfFileLimit;
        // A row without a full text checks the advice alone: the count of sheets named must be the
        // largest that fits the limit.
        if (explanation.isEmpty())
            QVERIFY2(shown.contains(QStringLiteral("Print at most %1 sheets at a time")
                                        .arg(QLocale().toString(mostSheets(limit)))),
                     qPrintable(shown));
        else
            QCOMPARE(shown, explanation);
        if (mode == FakePrinting::Pdf)
            QVERIFY(!QFile::exists(fakes.printing.pdfPath));
        else
            QCOMPARE(fakes.printing.recordings.first()->pages(), 0);
        // The checks below are for jobs that were drawn.
        return;
    }
    // Jobs of more than 20 sheets end by the prepared Cancel, which shows that they got past the
    // size check; the one of 10 sheets runs to its end.
    QCOMPARE(outcome.status,
             sheets > drawn ? CardBatchOutcome::Stopped : CardBatchOutcome::Printed);
    QCOMPARE(outcome.pages, qMin(sheets, drawn));
    QCOMPARE(fakes.progress.total, sheets);
    QVERIFY(fakes.dialogs.messages.isEmpty());
    if (mode == FakePrinting::Pdf) {
        QCOMPARE(pdfPages(fakes.printing.pdfPath), int(sheets));
        const qint64 size = QFileInfo(fakes.printing.pdfPath).size();
        // The limit was the estimate for these 10 sheets, so the real file must not be larger than
        // what was promised before drawing.
        QVERIFY2(size <= fileLimit, qPrintable(QString::number(size)));
    }
}

// The digits on a sheet decide how much text the file holds, so the smallest and the largest class
// are measured, each on a different paper.
void TestBingoPrint::pdfStaysWithinItsSizeEstimate_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("class of 25, Letter: the fewest digits") << 25 << QPageSize(QPageSize::Letter);
    QTest::newRow("class of 99, A4: the most digits") << 99 << QPageSize(QPageSize::A4);
}

void TestBingoPrint::pdfStaysWithinItsSizeEstimate()
{
    QFETCH(int, classSize);
    QFETCH(QPageSize, paper);
    QTemporaryDir dir;
    // Makes new fakes on each call but writes to the same path, so the size is read at once,
    // before the next call replaces the file.
    const auto pdfSize = [&](int sheets) {
        FakeServices fakes;
        fakes.printing.mode = FakePrinting::Pdf;
        fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
        fakes.printing.pageSize = paper;
        // Agrees to any question about the size of the batch, so a changed limit would not leave
        // the file unwritten.
        fakes.dialogs.defaultAnswer = Dialogs::ActionButton;
        // The program's own address, as every sheet's credit lines print it.
        runBingoCardBatch(fakes.services(), classSize, sheets, Addresses().MakerWebAddress);
        return QFileInfo(fakes.printing.pdfPath).size();
    };
    const qint64 one = pdfSize(1);
    const qint64 sixty = pdfSize(60);
    const QString sizes = QStringLiteral("1 sheet: %1 bytes, 60 sheets: %2").arg(one).arg(sixty);
    QVERIFY2(one > 0 && one <= estimatedPdfBytes(1), qPrintable(sizes));
    QVERIFY2(sixty <= estimatedPdfBytes(60), qPrintable(sizes));
    // What each sheet adds lies under the estimate's figure, and not far: an estimate far above
    // would refuse jobs whose file would be fine.
    const double perSheet = double(sixty - one) / 59;
    QVERIFY2(perSheet <= PdfBytesPerSheet && perSheet >= 0.8 * PdfBytesPerSheet, qPrintable(sizes));
}

void TestBingoPrint::printedCodesRebuildThePrintedCards_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("copies");
    QTest::newRow("smallest class") << 25 << 1;
    QTest::newRow("default class") << 42 << 1;
    QTest::newRow("largest class") << 99 << 1;
    QTest::newRow("default class, 2 copies") << 42 << 2;
}

// Shows that a code is enough to get its card back: the numbers are read from their squares in the
// PDF and compared with those that cardFor() makes from the code alone. If drawing and rebuilding
// ever used different orders, this is where it would show.
void TestBingoPrint::printedCodesRebuildThePrintedCards()
{
    QFETCH(int, classSize);
    QFETCH(int, copies);
    QTemporaryDir dir;
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
    fakes.printing.copies = copies;
    QCOMPARE(printBatch(fakes, classSize, 2).status, CardBatchOutcome::Printed);

    // Read back as a teacher would read the cards: each card's code, and its numbers by the
    // square they stand in.
    const QPointF origin = pdfPrintableOrigin(fakes.printing.pageSize);
    // Five characters, a hyphen and a number of up to three digits; the anchors keep longer words
    // from matching in part.
    const QRegularExpression codePattern(QStringLiteral("^[0-9A-Z]{5}-[0-9]{1,3}$"));
    const QVector<QVector<PdfWord>> pages = pdfWordsByPage(fakes.printing.pdfPath);
    QCOMPARE(pages.size(), 2 * copies);
    QSet<QString> codes;
    QString batchPart;
    for (int page = 0; page < pages.size(); ++page) {
        // Cells begin at 0, which is no card number, so a square whose number is not found makes
        // the comparison with the rebuilt card fail.
        QVector<QVector<qint32>> cards(4, QVector<qint32>(25, 0));
        QVector<PdfWord> codeWords(4);
        QVector<double> creditEnds(4, 0);
        for (const PdfWord &word : pages[page]) {
            const QRectF box = word.box.translated(-origin);
            const int right = box.center().x() > 300 ? 1 : 0;
            // The lower cards' credit lines stand at 403, below the upper cards' squares.
            const int lower = box.center().y() > 380 ? 1 : 0;
            // 0 and 1 are the upper cards from left to right, 2 and 3 the lower ones, the order in
            // which the codes are numbered.
            const int card = 2 * lower + right;
            if (word.text.startsWith(QLatin1String("https://"))) {
                creditEnds[card] = box.right();
            } else if (codePattern.match(word.text).hasMatch()) {
                // A second code in the same quarter of the page would otherwise silently replace
                // the first.
                QVERIFY2(codeWords[card].text.isEmpty(), qPrintable(word.text));
                codeWords[card] = {word.page, box, word.text};
            } else if (box.height() >= 30 && word.text.toInt() > 0) {
                const int column = int((box.center().x() - 10 - 298 * right) / 52);
                const int row = int((box.center().y() - 100 - 348 * lower) / 52);
                QVERIFY(column >= 0 && column < 5 && row >= 0 && row < 5);
                // Cells run row by row from the top left: row 2, column 3 is cell 13. cardFor()
                // gives its numbers in the same order.
                cards[card][5 * row + column] = word.text.toInt();
            }
        }
        for (int card = 0; card < 4; ++card) {
            const PdfWord &code = codeWords[card];
            const QString where =
                QStringLiteral("page %1 card %2: %3").arg(page + 1).arg(card + 1).arg(code.text);
            const CardCodeReading reading = readCardCode(code.text);
            // Must stand before the lines that use reading.code, which is empty when the text
            // could not be read.
            QVERIFY2(reading.code, qPrintable(where + QLatin1Char(' ') + reading.message));
            // Numbered through the whole job, copies included, all in one batch.
            QCOMPARE(reading.code->number, 4 * page + card + 1);
            QCOMPARE(reading.code->classSize, classSize);
            // The first code read sets the batch that the others must share.
            if (batchPart.isEmpty())
                batchPart = reading.code->batchText();
            QCOMPARE(reading.code->batchText(), batchPart);
            codes.insert(code.text);
            QCOMPARE(cards[card], CardNumberPool::cardFor(*reading.code));

            // On the credit line, clear of it, ending at the squares' right-hand edge.
            const double squaresRight = 10 + 298 * (card % 2) + 258;
            QVERIFY2(code.box.right() <= squaresRight && code.box.right() > squaresRight - 0.5,
                     qPrintable(where + " ends at " + QString::number(code.box.right())));
            // An end of 0 means that no address was found for the card. Otherwise more than 5
            // points must lie between the address and the code, so that the two do not run
            // together.
            QVERIFY2(creditEnds[card] > 0 && creditEnds[card] + 5 < code.box.left(),
                     qPrintable(where + " begins at " + QString::number(code.box.left())));
            // The codes stand near y 55 above the upper cards and near 403 above the lower ones.
            QVERIFY2(qAbs(code.box.bottom() - (55 + 348 * (card / 2))) < 5, qPrintable(where));
        }
    }
    // Two sheets of four cards make 8 codes a copy; the set holds fewer if any code was printed
    // twice.
    QCOMPARE(codes.size(), 8 * copies);
}

void TestBingoPrint::codesOfALongJobAllDiffer()
{
    // 251 sheets: more cards than one batch numbers.
    RecordingGraphics g;
    // Draws straight onto a recording surface, without the print dialog or the question that a
    // batch of more than 60 sheets would bring.
    const CardBatchOutcome outcome =
        printCardSheets(g, 42, 251, QStringLiteral("https://maker.test/"));
    QCOMPARE(outcome.cards, 1004);
    QStringList codes;
    for (int page = 1; page <= 251; ++page) {
        const QVector<DrawCall> calls = g.recording()->onPage(page);
        for (int card = 0; card < 4; ++card)
            codes << calls[CodesOffset + card].text;
    }
    QCOMPARE(QSet<QString>(codes.cbegin(), codes.cend()).size(), 1004);
    // Index 998 is the 999th card, the last number of a batch; the card after it begins at 1 again
    // under another batch, which keeps the whole codes different.
    const CardCodeReading last = readCardCode(codes[998]);
    const CardCodeReading next = readCardCode(codes[999]);
    QVERIFY(last.code && next.code);
    QCOMPARE(last.code->number, 999);
    QCOMPARE(next.code->number, 1);
    QVERIFY(last.code->batch != next.code->batch);
    // Card 1,004 is the fifth of the second batch.
    QCOMPARE(readCardCode(codes.last()).code->number, 5);
}

void TestBingoPrint::wordCardsReadBackFromThePdf_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<int>("copies");
    // With 25 answers every card holds every answer: the longest, the widest, the three-line
    // one and the word broken between its letters are on every card.
    QTest::newRow("25 answers, Letter") << 25 << QPageSize(QPageSize::Letter) << 1;
    QTest::newRow("25 answers, A4, 2 copies") << 25 << QPageSize(QPageSize::A4) << 2;
    QTest::newRow("99 answers, Letter") << 99 << QPageSize(QPageSize::Letter) << 1;
}

// The counterpart for word cards: each answer is put together from the words in its square and
// compared with the answer that the card's code leads to. It also checks that no word leaves its
// square, which matters for the longest answers.
void TestBingoPrint::wordCardsReadBackFromThePdf()
{
    QFETCH(int, answers);
    QFETCH(QPageSize, paper);
    QFETCH(int, copies);
    const WordList list = cardTestList(answers);
    QTemporaryDir dir;
    FakeServices fakes;
    fakes.printing.mode = FakePrinting::Pdf;
    fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
    fakes.printing.pageSize = paper;
    fakes.printing.copies = copies;
    const int sheets = 3;
    QCOMPARE(
        runBingoCardBatch(fakes.services(), 42, sheets, Addresses().MakerWebAddress, list).status,
        CardBatchOutcome::Printed);

    // Read back as a teacher would read the cards: each card's code, and the words in each
    // square.
    const QPointF origin = pdfPrintableOrigin(paper);
    // Codes of word cards have seven characters before the hyphen where number cards have five,
    // because they also carry the mark of the list.
    const QRegularExpression codePattern(QStringLiteral("^[0-9A-Z]{7}-[0-9]{1,3}$"));
    const QVector<QVector<PdfWord>> pages = pdfWordsByPage(fakes.printing.pdfPath);
    QCOMPARE(pages.size(), sheets * copies);
    QSet<QString> codes;
    for (int page = 0; page < pages.size(); ++page) {
        QVector<QVector<QVector<PdfWord>>> squares(4, QVector<QVector<PdfWord>>(25));
        QVector<PdfWord> codeWords(4);
        QVector<double> creditEnds(4, 0);
        QStringList heading;
        int letters = 0;
        for (const PdfWord &word : pages[page]) {
            const QRectF box = word.box.translated(-origin);
            const int right = box.center().x() > 300 ? 1 : 0;
            const int lower = box.center().y() > 380 ? 1 : 0;
            const int card = 2 * lower + right;
            // 100 or 448. The bands that follow are measured from it: the credit line and code
            // more than 35 points above, the letters between there and the squares, the answers
            // below.
            const double squaresTop = 100 + 348 * lower;
            if (box.center().y() < 40) {
                heading << word.text;
            } else if (box.center().y() < squaresTop - 35) {
                // The credit line and the code above the card.
                if (word.text.startsWith(QLatin1String("https://")))
                    creditEnds[card] = box.right();
                else if (codePattern.match(word.text).hasMatch())
                    codeWords[card] = {word.page, box, word.text};
                else
                    QVERIFY2(word.text == QLatin1String("Tovek"), qPrintable(word.text));
            } else if (box.center().y() < squaresTop) {
                QVERIFY2(QStringLiteral("BINGO").contains(word.text), qPrintable(word.text));
                ++letters;
            } else {
                // In the square its middle stands in, and wholly inside it.
                const int column = int((box.center().x() - 10 - 298 * right) / 52);
                const int row = int((box.center().y() - squaresTop) / 52);
                QVERIFY(column >= 0 && column < 5 && row >= 0 && row < 5);
                // The square comes from the class that lays out the sheet, so the containment
                // check follows the layout if it moves, unlike the division above, which has the
                // numbers written out.
                const QRectF square(CardSheet::squareAt(card, 5 * row + column), QSizeF(50, 50));
                QVERIFY2(square.contains(box),
                         qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 leaves its square")
                                        .arg(word.text)
                                        .arg(box.left())
                                        .arg(box.top())
                                        .arg(box.width())
                                        .arg(box.height())));
                squares[card][5 * row + column] << PdfWord{word.page, box, word.text};
            }
        }
        QCOMPARE(heading.join(QLatin1Char(' ')), list.title);
        QCOMPARE(letters, 20);
        for (int card = 0; card < 4; ++card) {
            const PdfWord &code = codeWords[card];
            const QString where =
                QStringLiteral("page %1 card %2: %3").arg(page + 1).arg(card + 1).arg(code.text);
            const CardCodeReading reading = readCardCode(code.text);
            QVERIFY2(reading.code, qPrintable(where + QLatin1Char(' ') + reading.message));
            QVERIFY(reading.code->words);
            // The mark in the code ties the card to this list; with other answers the same numbers
            // would stand for other words.
            QCOMPARE(reading.code->listMark, list.fingerprint());
            QCOMPARE(reading.code->number, 4 * page + card + 1);
            codes.insert(code.text);
            // The code, with the list's count of answers, rebuilds the card's 25 answers, each
            // in its square.
            CardCode rebuilt = *reading.code;
            // The code of a word card does not bring the count of answers with it, so the list has
            // to supply it before the card can be rebuilt; otherwise numbers would be picked from
            // a range of the wrong size.
            rebuilt.classSize = answers;
            const QVector<qint32> numbers = CardNumberPool::cardFor(rebuilt);
            QCOMPARE(numbers.size(), 25);
            for (int cell = 0; cell < 25; ++cell) {
                QVector<PdfWord> words = squares[card][cell];
                // Puts the words in reading order: boxes whose bottoms lie within one point are on
                // the same line and go left to right, others go from top to bottom.
                std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
                    return qAbs(a.box.bottom() - b.box.bottom()) > 1
                               ? a.box.bottom() < b.box.bottom()
                               : a.box.left() < b.box.left();
                });
                QString read;
                for (const PdfWord &word : words)
                    read += word.text;
                // Card numbers start at 1 and the answers at index 0.
                const QString answer = list.answers.at(numbers[cell] - 1).text;
                // Compared without spaces because a long word may be broken between its letters.
                // The pieces are joined without a gap, so a break inside a word cannot be told
                // from a space between two.
                QCOMPARE(read, QString(answer).remove(QLatin1Char(' ')));
            }
            // On the credit line, clear of it, ending at the squares' right-hand edge.
            const double squaresRight = 10 + 298 * (card % 2) + 258;
            QVERIFY2(code.box.right() <= squaresRight && code.box.right() > squaresRight - 0.5,
                     qPrintable(where + " ends at " + QString::number(code.box.right())));
            QVERIFY2(creditEnds[card] > 0 && creditEnds[card] + 5 < code.box.left(),
                     qPrintable(where + " begins at " + QString::number(code.box.left())));
            QVERIFY2(qAbs(code.box.bottom() - (55 + 348 * (card / 2))) < 5, qPrintable(where));
        }
    }
    QCOMPARE(codes.size(), 4 * sheets * copies);
}

void TestBingoPrint::wordCardPdfStaysWithinItsSizeEstimate_data()
{
    QTest::addColumn<bool>("hardest"); // the longest answers on every card, or short words
    QTest::newRow("short words") << false;
    QTest::newRow("the longest answers") << true;
}

void TestBingoPrint::wordCardPdfStaysWithinItsSizeEstimate()
{
    QFETCH(bool, hardest);
    // On a list of 25 every card carries all the answers, which gives the heaviest sheets; the
    // other row starts from 99 and drops the first ten entries, leaving 89 short ones.
    WordList list = cardTestList(hardest ? 25 : 99);
    if (!hardest)
        list.answers = list.answers.mid(10); // the short words alone
    else
        for (int i = 4; i < list.answers.size(); ++i)
            list.answers[i].text = QStringLiteral("the %1 longest answers of all the cards")
                                       .arg(i, 2, 10, QLatin1Char('0'));
    QTemporaryDir dir;
    const auto pdfSize = [&](int sheets) {
        FakeServices fakes;
        fakes.printing.mode = FakePrinting::Pdf;
        fakes.printing.pdfPath = dir.filePath(QStringLiteral("cards.pdf"));
        fakes.printing.pageSize = QPageSize(QPageSize::A4);
        fakes.dialogs.defaultAnswer = Dialogs::ActionButton;
        runBingoCardBatch(fakes.services(), 42, sheets, Addresses().MakerWebAddress, list);
        return QFileInfo(fakes.printing.pdfPath).size();
    };
    const qint64 one = pdfSize(1);
    const qint64 sixty = pdfSize(60);
    const QString sizes = QStringLiteral("1 sheet: %1 bytes, 60 sheets: %2").arg(one).arg(sixty);
    QVERIFY2(one > 0 && one <= estimatedPdfBytes(1, true), qPrintable(sizes));
    QVERIFY2(sixty <= estimatedPdfBytes(60, true), qPrintable(sizes));
    const double perSheet = double(sixty - one) / 59;
    QVERIFY2(perSheet <= PdfBytesPerWordSheet, qPrintable(sizes));
    // Sheets of short words may lie far below the figure, so the lower bound is held against the
    // longest answers alone. It keeps the estimate from growing so large that it refuses jobs that
    // would fit.
    if (hardest)
        QVERIFY2(perSheet >= 0.8 * PdfBytesPerWordSheet, qPrintable(sizes));
}

void TestBingoPrint::menuItemPrintsWordCardsOfTheListInUse()
{
    // With a word list in use, the menu item prints its word cards; with numbers again, numbers.
    FakeServices fakes;
    App app(fakes.services());
    app.setQuitAction([] {});
    // Comes before the list is chosen, so that loading cannot replace the choice made by the test.
    app.loadSettings();
    QString error;
    const WordList list = cardTestList(30);
    QVERIFY2(WordListInUse::instance().use(list, list.title, fakes.folders, &error),
             qPrintable(error));
    app.route(MenuItem::FilePrintBingoCardBatch, nullptr);
    // Goes back to numbers for the second job. The object is shared, so this also keeps the list
    // from staying in use after the test.
    WordListInUse::instance().useNumbers(fakes.folders);
    app.route(MenuItem::FilePrintBingoCardBatch, nullptr);
    QCOMPARE(fakes.printing.recordings.size(), 2);
    const QVector<DrawCall> words = fakes.printing.recordings[0]->strings();
    const QVector<DrawCall> numbers = fakes.printing.recordings[1]->strings();
    QCOMPARE(words.first().text, list.title);
    // The codes are drawn last on a sheet, so the last string of the job is one, and it tells by
    // itself which kind of card it belongs to.
    QVERIFY(readCardCode(words.last().text).code->words);
    QCOMPARE(numbers.first().text, QStringLiteral("Class of  42"));
    QVERIFY(!readCardCode(numbers.last().text).code->words);
}

VANTRELL_TEST_MAIN(TestBingoPrint)
#include "tst_bingoprint.moc"
