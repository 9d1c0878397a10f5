// SPDX-License-Identifier: GPL-3.0-or-later
// the drawing surface over a QPainter: wrapping, baselines, outlines, and real PDF pages
#include "platform/paintergraphics.h"
#include "platform/printergraphics.h"

#include "support/pdfread.h"
#include "support/savefaults.h"
#include "support/testenv.h"

#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

// The rows and columns of the image that hold any non-white pixel.
QRect inkBounds(const QImage &image)
{
    // A default QRect is null, and uniting it with a pixel gives that pixel, so the first dark one
    // found starts the box. Pixels with a grey of 128 or lighter are left out, which keeps faint
    // antialiased edges from widening it. An image with no dark pixel gives back the null
    // rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves a new picture's pixels unset, so it has to be filled before ink is looked for
    // on it.
    image.fill(Qt::white);
    return image;
}

// text in 30-unit Helvetica at (20, 60) on a white 200 x 100 picture.
QImage drawnAt20And60(const QString &text)
{
    QImage image = whiteImage(200, 100);
    QPainter painter(&image);
    PainterGraphics g(&painter);
    g.TextFont("Helvetica");
    g.TextSize(30);
    g.DrawString(text, 20, 60);
    painter.end();
    return image;
}

// Every stream of a PDF that Qt wrote, inflated and run together: Qt deflates each one.
QByteArray pdfStreams(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    const QByteArray opening("stream\n"), closing("endstream");
    QByteArray streams;
    // Takes the bytes between an opening "stream\n" and the next "endstream". The search has to
    // resume behind the closing word: "endstream\n" itself contains "stream\n" and would otherwise
    // pass for another opening. A stream with no closing word ends the search, and what was found
    // before it is kept.
    for (qsizetype at = pdf.indexOf(opening); at >= 0; at = pdf.indexOf(opening, at)) {
        const qsizetype start = at + opening.size();
        const qsizetype end = pdf.indexOf(closing, start);
        if (end < 0)
            break;
        // qUncompress wants the inflated size first; it grows its buffer when that is short.
        streams += qUncompress(QByteArray("\0\1\0\0", 4) + pdf.mid(start, end - start));
        at = end + closing.size();
    }
    return streams;
}

} // namespace

// The tests of PainterGraphics draw on small images; those of PrinterGraphics write PDF files in
// temporary folders and read them back once the job is over. The class holds no members of its
// own, so each test builds its own surface. A _data slot gives the rows for the slot it is named
// after, which runs once per row and fetches the columns by name.
class TestPainterGraphics : public VantrellTest
{
    Q_OBJECT
private slots:
    void wrapping_data();
    void wrapping();
    void textSitsOnItsBaseline();
    void fontSizeIsInSurfaceUnits();
    void rectangleCoversItsSize();
    void textAsQPainterDrawsIt_data();
    void textAsQPainterDrawsIt();
    void pdfPagesAndPositions();
    void pdfSquaresAreRectangles();
    void printerFitsThePageToItsPrintableArea_data();
    void printerFitsThePageToItsPrintableArea();
    void jobWithSubmitSendsItsOwnFileOnlyWhole_data();
    void jobWithSubmitSendsItsOwnFileOnlyWhole();
    void jobOnAFullDiskSendsNothing_data();
    void jobOnAFullDiskSendsNothing();
    void printToFileOnAFullDiskIsSaid_data();
    void printToFileOnAFullDiskIsSaid();
    void pdfCutShortIsToldFromAWholeOne_data();
    void pdfCutShortIsToldFromAWholeOne();
};

void TestPainterGraphics::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wrap");
    QTest::addColumn<int>("lines");
    QTest::newRow("no wrap width: one line")
        << "a long line of words that would never fit a narrow column" << 0.0 << 1;
    QTest::newRow("fits: one line, spaces kept") << "Class of  42" << 150.0 << 1;
    QTest::newRow("a word is never broken") << "Supercalifragilistic" << 10.0 << 1;
    QTest::newRow("breaks between words")
        << "one two three four five six seven eight" << 100.0 << 3;
}

void TestPainterGraphics::wrapping()
{
    QFETCH(QString, text);
    QFETCH(double, wrap);
    QFETCH(int, lines);
    // The picture can be smaller than the wrap widths: wrapLines gets its limit as an argument,
    // and nothing is drawn here.
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    PainterGraphics g(&painter);
    g.TextFont("Helvetica");
    g.TextSize(16);
    const QStringList split = g.wrapLines(text, wrap);
    QCOMPARE(split.size(), lines);
    // Joined again, the lines have to give back the words in order, none lost or doubled.
    // simplified() evens out the spaces, since those at a break may go. A text that stays on one
    // line is held to more: "Class of  42" keeps its two spaces.
    QCOMPARE(split.join(' ').simplified(), text.simplified());
    if (lines == 1)
        QCOMPARE(split.first(), text);
    const QFontMetricsF metrics(g.currentFont());
    // The width is checked on lines with a space in them. A lone word may be wider than the limit,
    // as in the 10-unit row, because words are not broken.
    for (const QString &line : split)
        if (wrap > 0 && line.contains(' '))
            QVERIFY2(metrics.horizontalAdvance(line) <= wrap, qPrintable(line));
}

void TestPainterGraphics::textSitsOnItsBaseline()
{
    const QRect ink = inkBounds(drawnAt20And60("HE"));
    QVERIFY(!ink.isNull());
    // Capitals stand on the baseline: their lowest row is the one just above y 60.
    QVERIFY2(qAbs(ink.bottom() - 59) <= 1, qPrintable(QString::number(ink.bottom())));
    QVERIFY2(qAbs(ink.left() - 20) <= 3, qPrintable(QString::number(ink.left())));
}

void TestPainterGraphics::fontSizeIsInSurfaceUnits()
{
    // A capital of a 30-unit font is about 0.7 of its size high, whatever the device's dpi.
    const int capHeight = inkBounds(drawnAt20And60("H")).height();
    // 0.7 of 30 is 21, and the range leaves 3 either way for the font that answers to Helvetica.
    // Taken as points at 96 dpi, the size would be 40 pixels and the capital about 28, outside the
    // range.
    QVERIFY2(capHeight >= 18 && capHeight <= 24, qPrintable(QString::number(capHeight)));
}

void TestPainterGraphics::rectangleCoversItsSize()
{
    QImage image = whiteImage(100, 100);
    {
        QPainter painter(&image);
        PainterGraphics g(&painter);
        g.DrawRect(10, 20, 50, 30);
    }
    // Width and height count the outline itself: columns 10 to 59 and rows 20 to 49. A plain
    // QPainter::drawRect with a one-pixel pen would reach column 60 and row 50.
    QCOMPARE(inkBounds(image), QRect(10, 20, 50, 30));
    QCOMPARE(qGray(image.pixel(30, 35)), 255); // an outline, not filled
}

void TestPainterGraphics::textAsQPainterDrawsIt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wrap");
    QTest::addColumn<int>("lines");
    QTest::newRow("numbers page heading")
        << "Geneva" << 16.0 << true << "Bingo Numbers for a Class of 99" << 0.0 << 1;
    QTest::newRow("card number") << "Helvetica" << 30.0 << false << "57" << 100.0 << 1;
    QTest::newRow("credit line") << "Helvetica" << 10.0 << false << "Tovek  www.tovek.example"
                                 << 300.0 << 1;
    QTest::newRow("typewriter") << "Courier" << 10.0 << true << "FILE MENU" << 0.0 << 1;
    QTest::newRow("interface font") << "System" << 12.0 << false << "Check Now" << 0.0 << 1;
    QTest::newRow("wrapped") << "Arial" << 16.0 << false << "one two three four" << 80.0 << 2;
}

// Text painted through PainterGraphics has to match, pixel for pixel, what plain QPainter calls
// give in the same fonts, colours and places. The expected lines come from wrapLines too, so the
// pictures check where lines are drawn, and the row's count checks how many there are.
void TestPainterGraphics::textAsQPainterDrawsIt()
{
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(double, wrap);
    QFETCH(int, lines);

    // A canvas keeps its texts from paint to paint: the second paint below draws from what
    // the first one laid out. The same text in another font and colour comes first, so that
    // a text drawn in the wrong font, place or colour shows.
    PainterGraphics::TextCache cache;
    QImage painted[2];
    // The cache lives outside the loop while the image, painter and PainterGraphics are new in
    // each pass, so the cached texts are what the second pass takes over from the first.
    for (QImage &image : painted) {
        image = whiteImage(300, 140);
        QPainter painter(&image);
        PainterGraphics g(&painter, cache);
        g.TextFont("Helvetica");
        g.TextSize(20);
        g.ForeColor(Qt::red);
        g.DrawString(text, 10, 40);
        g.TextFont(family);
        g.TextSize(size);
        g.Bold(bold);
        g.ForeColor(Qt::black);
        g.DrawString(text, 10, 80, wrap);
    }

    QImage expected = whiteImage(300, 140);
    {
        QPainter painter(&expected);
        painter.setPen(Qt::red);
        painter.setFont(PainterGraphics::fontFor("Helvetica", 20, false));
        painter.drawText(QPointF(10, 40), text);
        painter.setPen(Qt::black);
        const QFont font = PainterGraphics::fontFor(family, size, bold);
        painter.setFont(font);
        const double lineSpacing = QFontMetricsF(font, &expected).lineSpacing();
        QImage scratch = whiteImage(1, 1);
        // A second painter does the measuring, so that fonts set through PainterGraphics do not
        // disturb the one drawing the expected picture.
        QPainter measuring(&scratch);
        PainterGraphics wrapping(&measuring);
        wrapping.TextFont(family);
        wrapping.TextSize(size);
        wrapping.Bold(bold);
        const QStringList split = wrapping.wrapLines(text, wrap);
        QCOMPARE(split.size(), lines);
        // The first line stands on y 80, the position given to DrawString, and each further one a
        // line spacing lower: the wrapped row has baselines at 80 and 80 + lineSpacing.
        double baseline = 80;
        for (const QString &line : split) {
            painter.drawText(QPointF(10, baseline), line);
            baseline += lineSpacing;
        }
    }
    QVERIFY2(painted[0] == expected, "first paint");
    QVERIFY2(painted[1] == expected, "second paint, from laid-out texts");
}

void TestPainterGraphics::pdfPagesAndPositions()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pages.pdf");
    const QPageSize letter(QPageSize::Letter);
    {
        // No end() is called here: leaving the block destroys the job, and the PDF has to be
        // finished before it is read below.
        PrinterGraphics job(PrinterGraphics::pdfPrinter("Two pages", pdf, letter));
        QVERIFY(job.started());
        job.TextFont("Helvetica");
        job.TextSize(20);
        job.DrawString("Alpha", 100, 200);
        job.NextPage();
        // The font carries over to the new page.
        job.DrawString("Omega", 300, 400);
    }

    QCOMPARE(pdfPages(pdf), 2);
    const QVector<PdfWord> words = pdfWords(pdf);
    QCOMPARE(words.size(), 2);
    const QPointF origin = pdfPrintableOrigin(letter);
    const struct {
        const char *word;
        int page;
        double x, y;
    } expected[] = {{"Alpha", 1, 100, 200}, {"Omega", 2, 300, 400}};
    for (int i = 0; i < 2; ++i) {
        const auto &e = expected[i];
        QCOMPARE(words[i].text, QString(e.word));
        QCOMPARE(words[i].page, e.page);
        // The word boxes are measured from the paper's corner and the drawing from the printable
        // area's, so the origin is taken off first. "Alpha" is then expected at x 100 whatever the
        // margins are.
        const QRectF box = words[i].box.translated(-origin);
        QVERIFY2(qAbs(box.left() - e.x) <= 1.0, e.word);
        // The baseline lies inside the word's box, nearer its bottom (the descent below it).
        QVERIFY2(box.top() < e.y && box.bottom() > e.y && box.bottom() - e.y < 8, e.word);
        // 20-point text: a box about 20 points high.
        QVERIFY2(box.height() > 15 && box.height() < 30, e.word);
    }
}

void TestPainterGraphics::pdfSquaresAreRectangles()
{
    // A square drawn as a filled shape of its outline makes a file several times larger and
    // slower to print, and its edges come out grey-fringed; a PDF rectangle is one operator.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("squares.pdf");
    {
        PrinterGraphics job(PrinterGraphics::pdfPrinter("Squares", pdf, QPageSize(QPageSize::A4)));
        QVERIFY(job.started());
        job.DrawRect(10, 100, 50, 50);
        job.DrawRect(62, 100, 50, 50);
        job.NextPage();
        job.DrawRect(10, 100, 50, 50);
    }
    const QByteArray streams = pdfStreams(pdf);
    // "re" adds a rectangle to the path and "S" strokes it. The size is 49 because the one-unit
    // line runs half a unit inside each edge: 50 - 1. Three are expected, two from the first page
    // and one from the second.
    QCOMPARE(streams.count("49 49 re\nS\n"), 3);
}

void TestPainterGraphics::printerFitsThePageToItsPrintableArea_data()
{
    // On A4 with an office laser's margins: a printable area of 559 x 770 points.
    QTest::addColumn<QSizeF>("extent"); // declared; the page draws a frame of that size
    // The factor is the smallest of 559 / width, 770 / height and 1. For 1118 x 700 that is 0.5,
    // as the height alone would allow 1.1; for 1118 x 3080 it is 0.25, as the height now asks for
    // more shrinking than the width's 0.5.
    QTest::addColumn<double>("factor");
    QTest::newRow("no extent: as it is") << QSizeF() << 1.0;
    QTest::newRow("the printable area's own size: as it is") << QSizeF(559, 770) << 1.0;
    QTest::newRow("smaller: never enlarged") << QSizeF(100, 50) << 1.0;
    QTest::newRow("twice as wide: half the size") << QSizeF(1118, 700) << 0.5;
    QTest::newRow("twice as high: half the size") << QSizeF(500, 1540) << 0.5;
    QTest::newRow("too wide and too high: the smaller factor") << QSizeF(1118, 3080) << 0.25;
}

void TestPainterGraphics::printerFitsThePageToItsPrintableArea()
{
    QFETCH(QSizeF, extent);
    QFETCH(double, factor);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("fit.pdf");
    // With no extent declared there still has to be a frame to measure, here 300 x 300.
    const QSizeF frame = extent.isEmpty() ? QSizeF(300, 300) : extent;
    {
        auto printer = PrinterGraphics::pdfPrinter("Fit", pdf, QPageSize(QPageSize::A4));
        // Sides of 18 points and 36 at top and bottom leave 559 x 770 of A4's 595 x 842. They are
        // set before the printer is moved into the job, as this pointer is empty afterwards.
        printer->setPageMargins(QMarginsF(18, 36, 18, 36), QPageLayout::Point);
        PrinterGraphics job(std::move(printer));
        QVERIFY(job.started());
        job.setPageExtent(extent);
        job.DrawRect(0, 0, frame.width(), frame.height());
        // The extent holds on the next page, until another is declared.
        job.NextPage();
        job.DrawRect(0, 0, frame.width(), frame.height());
        job.NextPage();
        // An extent of 100 x 100 fits, so the factor returns to 1. Were the old one kept, the
        // half-size rows would show this square 50 points wide.
        job.setPageExtent(QSizeF(100, 100));
        job.DrawRect(0, 0, 100, 100);
    }
    const QVector<QRectF> ink = pdfInkBoxes(pdf);
    QCOMPARE(ink.size(), 3);
    // Scaled about the printable area's top-left corner.
    const QPointF origin(18, 36);
    // In the 0.25 row the frame comes to 279.5 x 770, so its right edge is expected at 297.5 and
    // its bottom at 806.
    const QRectF expected[] = {QRectF(origin, frame * factor), QRectF(origin, frame * factor),
                               QRectF(origin, QSizeF(100, 100))};
    for (int page = 0; page < 3; ++page) {
        const QString where = QStringLiteral("page %1: x %2..%3 y %4..%5")
                                  .arg(page + 1)
                                  .arg(ink[page].left())
                                  .arg(ink[page].right())
                                  .arg(ink[page].top())
                                  .arg(ink[page].bottom());
        QVERIFY2(qAbs(ink[page].left() - expected[page].left()) <= 0.25 &&
                     qAbs(ink[page].top() - expected[page].top()) <= 0.25 &&
                     qAbs(ink[page].right() - expected[page].right()) <= 0.25 &&
                     qAbs(ink[page].bottom() - expected[page].bottom()) <= 0.25,
                 qPrintable(where));
    }
}

void TestPainterGraphics::jobWithSubmitSendsItsOwnFileOnlyWhole_data()
{
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("refusal"); // what the printer says as it refuses the job
    QTest::newRow("ended: its file sent once, whole") << false << QString();
    QTest::newRow("refused as it is sent: the printer's reason") << false << "out of paper";
    QTest::newRow("aborted: nothing sent") << true << QString();
}

void TestPainterGraphics::jobWithSubmitSendsItsOwnFileOnlyWhole()
{
    QFETCH(bool, aborted);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cards.pdf");
    QStringList sent; // "document name: file" of each file sent
    int pagesSent = 0;
    // Plays the print system. The pages are counted during the call, because the job's file is
    // expected to be gone afterwards. The refusal text and the false result are what end() has to
    // hand on to its caller.
    const PrinterGraphics::Submit submit = [&](const QPrinter &printer, const QString &file,
                                               QString *error) {
        sent << printer.docName() + ": " + file;
        pagesSent = pdfPages(file);
        if (!refusal.isEmpty())
            *error = refusal;
        return refusal.isEmpty();
    };
    auto printer = PrinterGraphics::pdfPrinter("Spooled", pdf, QPageSize(QPageSize::A4));
    // Taken before the move, which empties the unique_ptr. It points to the printer the job now
    // owns, so it is used before job.reset().
    const QPrinter *device = printer.get();
    std::unique_ptr<PrinterGraphics> job =
        PrinterGraphics::start(std::move(printer), nullptr, submit);
    QVERIFY(job->started());
    // A file of the job's own, not named as a PDF: that name would make any printer a PDF one.
    const QString spool = device->outputFileName();
    QVERIFY(spool != pdf);
    QVERIFY2(!spool.endsWith(".pdf", Qt::CaseInsensitive), qPrintable(spool));
    job->DrawRect(10, 10, 50, 50);
    job->NextPage();
    job->DrawRect(10, 10, 50, 50);
    if (aborted)
        job->abort();
    QString error;
    // The aborted row has no refusal, so end() has to return true with no error: giving up a job
    // does not count as a failure.
    QCOMPARE(job->end(&error), refusal.isEmpty());
    // Destroyed before the checks, so that a second sending or a file left behind by the
    // destructor would show below too.
    job.reset();

    QCOMPARE(error, refusal);
    QCOMPARE(sent, aborted ? QStringList() : QStringList{"Spooled: " + spool});
    QCOMPARE(pagesSent, aborted ? 0 : 2);
    QVERIFY(!QFile::exists(spool));
    QVERIFY(!QFile::exists(pdf));
}

void TestPainterGraphics::jobOnAFullDiskSendsNothing_data()
{
    QTest::addColumn<qint64>("diskBytes"); // of the temporary folder the job's file is written in
    QTest::addColumn<bool>("filled");      // the disk full before the job begins
    QTest::addColumn<bool>("sent");
    // About 2 KB a page, as a card sheet: 120 KB in all.
    QTest::newRow("the disk fills as the job is written: nothing sent")
        << qint64(16 * 1024) << false << false;
    QTest::newRow("no space at all, an empty file: nothing sent")
        << qint64(16 * 1024) << true << false;
    QTest::newRow("room enough: sent whole") << qint64(4 * 1024 * 1024) << false << true;
}

void TestPainterGraphics::jobOnAFullDiskSendsNothing()
{
    QFETCH(qint64, diskBytes);
    QFETCH(bool, filled);
    QFETCH(bool, sent);
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    QTemporaryDir temporary;
    // Declared after the folder it is set up on, and so destroyed before that folder is removed.
    FullFileSystem disk(temporary.path(), diskBytes);
    QVERIFY(disk.mounted());
    if (filled)
        QVERIFY(disk.fill());
    // TMPDIR has to be set before the job starts, as Qt takes its temporary folder from it. The
    // job's own file then lands on the small disk, which the check on spool confirms.
    const ScopedEnvironment temporaryFolder("TMPDIR", QFile::encodeName(temporary.path()));
    QTemporaryDir dir;
    // Stays -1 when submit is not called, which tells that case from a file sent with 0 pages.
    int pagesSent = -1;
    int submits = 0;
    const PrinterGraphics::Submit submit = [&](const QPrinter &, const QString &file, QString *) {
        ++submits;
        pagesSent = pdfPages(file);
        return true;
    };
    auto printer =
        PrinterGraphics::pdfPrinter("Spooled", dir.filePath("cards.pdf"), QPageSize(QPageSize::A4));
    const QPrinter *device = printer.get();
    std::unique_ptr<PrinterGraphics> job =
        PrinterGraphics::start(std::move(printer), nullptr, submit);
    QVERIFY(job->started());
    const QString spool = device->outputFileName();
    QVERIFY2(spool.startsWith(temporary.path()), qPrintable(spool));
    const int pages = 60;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            job->NextPage();
        job->TextFont("Helvetica");
        job->TextSize(30);
        // The numbers fill a 10 x 10 grid, 50 units apart: n = 37 goes to x 20 + 50 * 7 = 370, y
        // 60 + 50 * 3 = 210. Modulo 100, a step of n adds 29 and a new page 19, so the first
        // number is 19 on page 1 and 38 on page 2, and neighbouring pages differ.
        for (int n = 0; n < 100; ++n)
            job->DrawString(QString::number((page * 7919 + n * 104729) % 100), 20 + 50 * (n % 10),
                            60 + 50 * (n / 10));
    }
    QString error;
    // The drawing calls above are not checked one by one: a full disk has to be reported by end(),
    // and without submit being called.
    QCOMPARE(job->end(&error), sent);
    job.reset();

    QCOMPARE(submits, sent ? 1 : 0);
    QCOMPARE(pagesSent, sent ? pages : -1);
    QCOMPARE(error, sent ? QString()
                         : QStringLiteral(
                               "The print job could not be prepared: No space left on device."));
    QVERIFY(!QFile::exists(spool));
}

void TestPainterGraphics::printToFileOnAFullDiskIsSaid_data()
{
    QTest::addColumn<qint64>("diskBytes"); // of the folder the teacher prints the file into
    QTest::addColumn<bool>("whole");
    QTest::newRow("the disk fills as the file is written: said") << qint64(16 * 1024) << false;
    QTest::newRow("room enough: the file whole") << qint64(4 * 1024 * 1024) << true;
}

void TestPainterGraphics::printToFileOnAFullDiskIsSaid()
{
    QFETCH(qint64, diskBytes);
    QFETCH(bool, whole);
    VANTRELL_SKIP_IF(FullFileSystem::unavailable());
    QTemporaryDir folder;
    FullFileSystem disk(folder.path(), diskBytes);
    QVERIFY(disk.mounted());
    // "Print to File": the job's own file is the teacher's, and nothing is sent anywhere.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cards.pdf"));
    // The empty submit function makes this a print to file: the job writes to path itself, and
    // end() again tells whether that worked.
    std::unique_ptr<PrinterGraphics> job = PrinterGraphics::start(
        PrinterGraphics::pdfPrinter("Cards", path, QPageSize(QPageSize::A4)), nullptr, {});
    QVERIFY(job->started());
    for (int page = 1; page <= 60; ++page) {
        if (page > 1)
            job->NextPage();
        job->TextSize(30);
        for (int n = 0; n < 100; ++n)
            job->DrawString(QString::number(n), 20 + 50 * (n % 10), 60 + 50 * (n / 10));
    }
    QString error;
    QCOMPARE(job->end(&error), whole);
    QCOMPARE(error, whole ? QString()
                          : QStringLiteral(
                                "The print job could not be prepared: No space left on device."));
    // After a failure nothing is asked of what is left at path; a job that succeeded must have its
    // 60 pages there.
    if (whole)
        QCOMPARE(pdfPages(path), 60);
}

void TestPainterGraphics::pdfCutShortIsToldFromAWholeOne_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("reason");
    const QString cut = QStringLiteral("its file came out cut short");
    QTest::newRow("as written: whole") << "none" << true << QString();
    QTest::newRow("cut in the middle") << "half" << false << cut;
    QTest::newRow("cut before its last line") << "no end" << false << cut;
    // Bytes lost ahead of the cross-reference table move it towards the start, while the trailer
    // still gives the old offset. The ending looks whole, and the number in it is 100 too large.
    QTest::newRow("100 bytes gone from the middle, the trailer whole") << "gap" << false << cut;
    QTest::newRow("empty") << "empty" << false << cut;
    QTest::newRow("the table's offset negative, as past 2 GiB") << "negative" << false << cut;
    QTest::newRow("the table's offset past the end") << "beyond" << false << cut;
    QTest::newRow("no file at all") << "missing" << false << "No such file or directory";
}

void TestPainterGraphics::pdfCutShortIsToldFromAWholeOne()
{
    QFETCH(QString, damage);
    QFETCH(bool, whole);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("two.pdf");
    {
        PrinterGraphics job(
            PrinterGraphics::pdfPrinter("Two pages", pdf, QPageSize(QPageSize::A4)));
        QVERIFY(job.started());
        job.DrawRect(10, 10, 50, 50);
        job.NextPage();
        job.DrawString(QStringLiteral("second"), 20, 60);
        QVERIFY(job.end());
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const qsizetype middle = bytes.size() / 2;
    const QRegularExpression offset(QStringLiteral("startxref\\n(\\d+)"));
    // Latin-1 turns each byte into one character, so positions in the match are also byte
    // positions in the file, binary streams included. The number captured after startxref is the
    // offset of the cross-reference table.
    const QRegularExpressionMatch table = offset.match(QString::fromLatin1(bytes));
    QVERIFY(table.hasMatch());
    // "none" and "missing" match no branch: the first writes the same bytes back, the second
    // removes the file below. The "negative" case puts a minus sign before the offset, so 1234
    // would become -1234.
    if (damage == QLatin1String("half"))
        bytes.truncate(middle);
    else if (damage == QLatin1String("no end"))
        bytes.truncate(bytes.lastIndexOf("%%EOF"));
    else if (damage == QLatin1String("gap"))
        bytes.remove(middle, 100);
    else if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("negative"))
        bytes.replace(table.capturedStart(1), table.capturedLength(1),
                      "-" + table.captured(1).toLatin1());
    else if (damage == QLatin1String("beyond"))
        bytes.replace(table.capturedStart(1), table.capturedLength(1), "99999999");
    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(pdf));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A short write would itself look like a cut file, so the full count is required.
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
    }

    QString why;
    QCOMPARE(PrinterGraphics::isWholePdf(pdf, &why), whole);
    QCOMPARE(why, reason);
}

VANTRELL_TEST_MAIN(TestPainterGraphics)
#include "tst_paintergraphics.moc"
