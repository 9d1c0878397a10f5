// SPDX-License-Identifier: GPL-3.0-or-later
// the block printer: lines at the column width, blocks that never cut a line, in order
#include "help/styledtextprinter.h"
#include "platform/paintergraphics.h"
#include "support/recording.h"
#include "support/testenv.h"
#include "textcoverage.h"

#include <QFontMetricsF>

// Lays a text out with StyledTextPrinter and draws it block by block onto a recording surface,
// giving each block a page of its own so that page n holds block n. The drawn strings are then
// checked three ways: against the source text, against the bounds of column and block, and against
// the printer's own list of laid-out lines.
class TestStyledTextPrinter : public VantrellTest
{
    Q_OBJECT
private slots:
    void blocks_data();
    void blocks();
};

void TestStyledTextPrinter::blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // Even an empty text has to take one block: the test expects one block more than there are
    // page changes.
    QTest::newRow("empty text") << QString() << 492.0 << 672.0;
    QTest::newRow("one short line") << QStringLiteral("Hello there.") << 492.0 << 672.0;
    QTest::newRow("a paragraph wrapping in a narrow column")
        << QStringLiteral("The quick brown fox jumps over the lazy dog, again and again and "
                          "again, until the column is full.")
        << 100.0 << 672.0;
    QTest::newRow("CR lines with empty lines between")
        << QStringLiteral("first\r\rsecond  with two spaces\r\r  third, indented") << 492.0
        << 672.0;
    QTest::newRow("LF and CR LF line ends")
        << QStringLiteral("one\ntwo\r\nthree\r\n\r\nfour") << 492.0 << 672.0;
    // The word may stick out of the 40 point column, as the width check only covers lines that
    // hold more than one word.
    QTest::newRow("a word wider than the column stays whole")
        << QStringLiteral("short Averyveryverylongwordthatcannotfit short again") << 40.0 << 672.0;
    QTest::newRow("long text over many blocks") << textcoverage::longText(60) << 492.0 << 672.0;
    QTest::newRow("blocks of a few lines") << textcoverage::longText(12) << 200.0 << 40.0;
    // No line fits into 3 points, yet each block has to take one, or the end would never be
    // reached.
    QTest::newRow("block lower than a line") << textcoverage::longText(3) << 150.0 << 3.0;
}

void TestStyledTextPrinter::blocks()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);

    RecordingGraphics surface;
    // The font is set before the printer is built on this surface, so that its layout and the
    // metrics below go by the same one.
    surface.TextFont(QStringLiteral("Courier"));
    surface.TextSize(10);
    surface.Bold(true);
    const QFontMetricsF metrics(PainterGraphics::fontFor(QStringLiteral("Courier"), 10, true));

    StyledTextPrinter printer(text, surface, width);
    // y is the top of a block, not its first baseline, which lies an ascent lower.
    const double x = 36, y = 50;
    int blocks = 0;
    QVector<int> starts;
    while (!printer.atEnd()) {
        // Notes the index of the line each block starts with, before drawing moves the printer on.
        starts << printer.nextLine();
        QVERIFY2(blocks < 10000, "the blocks never reach the end of the text");
        printer.DrawBlock(x, y, height);
        ++blocks;
        // Only between blocks, so no empty page follows the last.
        if (!printer.atEnd())
            surface.NextPage();
    }
    const Recording &recording = *surface.recording();

    QStringList drawn;
    for (const DrawCall &call : recording.strings())
        drawn << call.text;
    const QString coverage = textcoverage::check(text, drawn);
    QVERIFY2(coverage.isEmpty(), qPrintable(coverage));

    // Every block is a page here: its lines sit inside it, one below the other, each within
    // the column unless it is a single word.
    QCOMPARE(recording.nextPages() + 1, blocks);
    for (int page = 1; page <= blocks; ++page) {
        const QVector<DrawCall> lines = recording.onPage(page);
        double lastBaseline = -1;
        for (int i = 0; i < lines.size(); ++i) {
            const DrawCall &line = lines.at(i);
            QCOMPARE(line.x, x);
            QCOMPARE(line.wrap, 0.0);
            QVERIFY(line.y > lastBaseline);
            lastBaseline = line.y;
            // A block of one line may be taller than it was allowed to be, so the bounds count
            // only from two lines on.
            if (lines.size() > 1) {
                QVERIFY2(line.y - metrics.ascent() >= y - 0.5, qPrintable(line.text));
                QVERIFY2(line.y + metrics.descent() <= y + height + 0.5, qPrintable(line.text));
            }
            // Spaces at the ends leave no ink and do not count towards the width. A space that
            // remains inside means several words, which could have been broken and so have to fit.
            const QString ink = line.text.trimmed();
            if (ink.contains(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(ink) <= width + 0.5, qPrintable(line.text));
        }
    }

    // Each block holds the laid-out lines from where the last one stopped, and stops only
    // where the next line would not have fitted.
    const QVector<StyledTextPrinter::Line> &laidOut = printer.lines();
    // The end of the list closes the last block, so block b holds the lines from starts[b] up to
    // but not including starts[b + 1].
    starts << laidOut.size();
    for (int b = 0; b + 1 < starts.size(); ++b) {
        QStringList expected;
        // Empty lines take up height but are not drawn, so they are missing from the recording.
        for (int i = starts[b]; i < starts[b + 1]; ++i)
            if (!laidOut[i].text.isEmpty())
                expected << laidOut[i].text;
        QStringList got;
        for (const DrawCall &call : recording.onPage(b + 1))
            got << call.text;
        QCOMPARE(got, expected);
        // The last block ends because the text does, so there is no next line to measure.
        if (b + 2 < starts.size()) {
            const StyledTextPrinter::Line &start = laidOut[starts[b]];
            const StyledTextPrinter::Line &next = laidOut[starts[b + 1]];
            QVERIFY(next.top + next.height - start.top > height);
        }
    }
}

VANTRELL_TEST_MAIN(TestStyledTextPrinter)
#include "tst_styledtextprinter.moc"
