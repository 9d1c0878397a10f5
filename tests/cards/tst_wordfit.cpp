// SPDX-License-Identifier: GPL-3.0-or-later
// an answer fitted into a card's square with the real fonts: as large as fits, never outside
#include "cards/wordfit.h"

#include "platform/fonts.h"
#include "support/testenv.h"

#include <QFontMetricsF>

// Fits one text per data row into a square 50 units wide and checks the result by measuring it
// again with the same font. The rows set the text, the line count and the accepted range of sizes.
// The test then compares size, line count and text, rebuilds each line's box from its returned
// position, and last tries the next larger size.
class TestWordFit : public VantrellTest
{
    Q_OBJECT
private slots:
    void fitsInsideItsSquare_data();
    void fitsInsideItsSquare();
};

void TestWordFit::fitsInsideItsSquare_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("largest");  // the size it must be at least
    QTest::addColumn<int>("smallest"); // and at most

    QTest::newRow("a short word at a number's size") << "cat" << 1 << 30 << 30;
    QTest::newRow("a number as a word") << "42" << 1 << 30 << 30;
    QTest::newRow("a word shrinks, on one line") << "elephant" << 1 << 9 << 16;
    QTest::newRow("three words, two lines") << "the young cat" << 2 << 9 << 30;
    QTest::newRow("spaces run together") << "  the   young\tcat " << 2 << 9 << 30;
    QTest::newRow("a word too wide at the smallest size: broken there")
        << "photosynthesis" << 2 << 9 << 9;
    QTest::newRow("forty characters with spaces: three lines, smaller")
        << "photosynthesis of plants in the darkness" << 3 << 5 << 8;
    // Forty letters on three lines put at least 14 on one of them, so the width sets the size
    // here.
    QTest::newRow("forty letters in one word: broken, below the smallest size")
        << QString(40, QLatin1Char('W')) << 3 << 1 << 8;
    QTest::newRow("umlauts, broken") << QString::fromUtf8("Übergrößenträger") << 2 << 9 << 9;
}

void TestWordFit::fitsInsideItsSquare()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, largest);
    QFETCH(int, smallest);
    const double side = 50;
    const WordFit fit = WordFits::fit(text, side, QStringLiteral("Helvetica"));
    // Both bounds count as a pass: 30 and 30 pin "cat" to one size, 9 and 16 leave "elephant" a
    // range.
    QVERIFY2(fit.size >= largest && fit.size <= smallest, qPrintable(QString::number(fit.size)));
    QCOMPARE(fit.lines.size(), lines);
    QCOMPARE(fit.at.size(), fit.lines.size());
    // A line may end at a space or inside a word, so spaces are dropped on both sides: "the young
    // cat" compares as "theyoungcat" however it is split.
    QCOMPARE(fit.lines.join(QString()).remove(QLatin1Char(' ')),
             text.simplified().remove(QLatin1Char(' ')));

    // Each line's ink box, in the real font, inside the square less its margin, and centred.
    const QFontMetricsF metrics(namedFont(QStringLiteral("Helvetica"), fit.size, false));
    QRectF ink;
    for (int i = 0; i < fit.lines.size(); ++i) {
        // The position's y is the baseline, so the box starts one ascent above it.
        const QRectF box(fit.at.at(i).x(), fit.at.at(i).y() - metrics.ascent(),
                         metrics.horizontalAdvance(fit.lines.at(i)), metrics.height());
        ink = ink.united(box);
        QVERIFY(qAbs(box.center().x() - side / 2) < 0.01);
    }
    const QRectF room =
        QRectF(0, 0, side, side)
            .adjusted(WordFits::Margin, WordFits::Margin, -WordFits::Margin, -WordFits::Margin);
    QVERIFY2(room.contains(ink), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                .arg(ink.x())
                                                .arg(ink.y())
                                                .arg(ink.width())
                                                .arg(ink.height())));
    QVERIFY(qAbs(ink.center().y() - side / 2) < 0.01);
    // One size larger would not have fitted.
    if (fit.size < WordFits::LargestSize && fit.size >= WordFits::SmallestSize) {
        // Skipped at the largest size, where nothing larger is tried, and below the smallest.
        const QFontMetricsF larger(namedFont(QStringLiteral("Helvetica"), fit.size + 1, false));
        bool wordTooWide = false;
        for (const QString &word : text.simplified().split(QLatin1Char(' ')))
            wordTooWide |= larger.horizontalAdvance(word) > room.width();
        // Three lines' height: two baseline steps, plus the first line's ascent and the last one's
        // descent.
        const double height3 = larger.ascent() + larger.descent() + 2 * larger.lineSpacing();
        // Any one of these is reason enough to have stopped growing; a fit already using the most
        // lines passes without measuring.
        QVERIFY(wordTooWide || fit.lines.size() == WordFits::MostLines || height3 > room.height() ||
                larger.horizontalAdvance(fit.lines.join(QLatin1Char(' '))) > room.width());
    }
}

VANTRELL_TEST_MAIN(TestWordFit)
#include "tst_wordfit.moc"
