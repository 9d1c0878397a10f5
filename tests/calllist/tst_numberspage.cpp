// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers page's drawing: heading, blocks of shuffled lists, web address, on a recording
// surface
#include "support/numberlists.h"
#include "support/recording.h"
#include "support/testenv.h"

#include "calllist/numberspage.h"
#include "platform/shuffle.h"

#include <limits>

namespace
{

const QString Address = QStringLiteral("https://maker.test/");

// Splits one painting by position alone: the first string is the heading, the last the address,
// and those between are the numbers. A change in the page's drawing order would put strings into
// the wrong fields.
struct Painted {
    DrawCall heading;
    QVector<DrawCall> numbers; // in drawing order
    DrawCall address;
    int newLists = 0;         // fresh lists asked for after the first
    QVector<qint32> lastList; // the list of the last block
};

// Paints the page for classSize with firstList in the first block and fresh lists of
// classSize after it, as the numbers page window gives them.
Painted paintPage(qint32 classSize, const QVector<qint32> &firstList)
{
    RecordingGraphics g;
    Painted painted;
    // The painter asks the callback for one list per block. The first request gets firstList and
    // is not counted, so newLists ends one below the number of blocks painted.
    bool first = true;
    NumbersPage::paint(g, classSize, Address, [&] {
        if (!first) {
            ++painted.newLists;
            painted.lastList = shuffledOneTo(classSize);
        } else {
            painted.lastList = firstList;
        }
        first = false;
        return painted.lastList;
    });
    const QVector<DrawCall> strings = g.recording()->strings();
    // With fewer than two strings heading and address cannot be told apart, so the drawing fields
    // stay empty and the callers' comparisons fail. With 202 strings, mid(1, 200) keeps the 200
    // numbers.
    if (strings.size() >= 2) {
        painted.heading = strings.first();
        painted.address = strings.last();
        painted.numbers = strings.mid(1, strings.size() - 2);
    }
    return painted;
}

// toInt() gives 0 for text that is no number, so a stray string among the numbers turns up as a
// value that no list counted from 1 holds.
QVector<qint32> valuesOf(const QVector<DrawCall> &calls)
{
    QVector<qint32> values;
    for (const DrawCall &call : calls)
        values << call.text.toInt();
    return values;
}

} // namespace

class TestNumbersPage : public VantrellTest
{
    Q_OBJECT
private slots:

    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void blocks_data();
    void blocks();
    void everythingInOneStyle();
    void firstBlockOfAListOfAnotherSize_data();
    void firstBlockOfAListOfAnotherSize();
    void classSizeFarBeyondTheArrows();
    void extentHoldsEveryMark_data();
    void extentHoldsEveryMark();
    void wordPage_data();
    void wordPage();
};

void TestNumbersPage::blocks_data()
{
    QTest::addColumn<int>("classSize");
    // The y of each block's first row; the length is also the number of blocks expected. From one
    // block to the next it is 20 for each full row of 14, plus 50: 25 / 14 = 1 gives 70, 99 / 14 =
    // 7 gives 190.
    QTest::addColumn<QVector<int>>("firstRows");

    QTest::newRow("25: two rows, the second part-filled")
        << 25 << QVector<int>{100, 170, 240, 310, 380, 450, 520, 590};
    // The division rounds down: 28 counts two rows and steps by 90, while 25, which also takes two
    // rows, counts one and steps by 70.
    QTest::newRow("28: two full rows, the last one wraps")
        << 28 << QVector<int>{100, 190, 280, 370, 460, 550};
    QTest::newRow("42: three full rows") << 42 << QVector<int>{100, 210, 320, 430, 540};
    QTest::newRow("99: eight rows, the last of one number") << 99 << QVector<int>{100, 290, 480};
    // Hand-edited classes: only blocks that end a row above the address at 740.
    QTest::newRow("120: nine rows, three blocks still") << 120 << QVector<int>{100, 310, 520};
    // 149 / 14 = 10, so blocks stand 250 apart. A third would start at 600 and put its eleventh
    // row at 800, below the address at 740.
    QTest::newRow("149: the third block would cross the address") << 149 << QVector<int>{100, 350};
    QTest::newRow("400: one block, past the foot") << 400 << QVector<int>{100};
}

void TestNumbersPage::blocks()
{
    QFETCH(int, classSize);
    QFETCH(QVector<int>, firstRows);
    const QVector<qint32> listBefore = shuffledOneTo(classSize);

    const Painted page = paintPage(classSize, listBefore);

    QCOMPARE(
        page.heading.text,
        QStringLiteral("This page shows scrambled Bingo Numbers for a Class of %1").arg(classSize));
    QCOMPARE(page.heading.x, 70.0);
    QCOMPARE(page.heading.y, 50.0);
    QCOMPARE(page.address.text, Address);
    QCOMPARE(page.address.x, 115.0);
    QCOMPARE(page.address.y, 740.0);

    const int blocks = firstRows.size();
    QCOMPARE(NumbersPage::blockCount(classSize), blocks);
    // Checked before the loop, because the at() calls there need every block to hold its full
    // classSize numbers.
    QCOMPARE(page.numbers.size(), blocks * classSize);
    QCOMPARE(page.newLists, blocks - 1);
    for (int b = 0; b < blocks; ++b) {
        const QVector<DrawCall> block = page.numbers.mid(b * classSize, classSize);
        QVERIFY2(isPermutation(valuesOf(block), classSize), qPrintable(QString::number(b)));
        QCOMPARE(block.at(0).x, 35.0);
        QCOMPARE(block.at(0).y, double(firstRows.at(b)));
        // Index 13 ends the first row and 14 begins the second: 14 columns reach from x 35 to 555,
        // and the wrap goes back to 35 and 20 down.
        QCOMPARE(block.at(13).x, 555.0);
        QCOMPARE(block.at(13).y, double(firstRows.at(b)));
        QCOMPARE(block.at(14).x, 35.0);
        QCOMPARE(block.at(14).y, double(firstRows.at(b) + 20));
        for (const DrawCall &number : block)
            QVERIFY(number.y <= (classSize <= 99 ? 650 : classSize <= 300 ? 720 : 2000));
    }
    // The first block shows the list handed in, unchanged, and the last block shows the last list
    // handed out, so no list is asked for and then left undrawn.
    QCOMPARE(valuesOf(page.numbers.mid(0, classSize)), listBefore);
    QCOMPARE(page.lastList, valuesOf(page.numbers.mid((blocks - 1) * classSize)));
}

void TestNumbersPage::everythingInOneStyle()
{
    RecordingGraphics g;
    // Font, size and colour are set to something else first, so the checks pass only if paint()
    // sets its own style instead of taking over the surface's.
    g.TextFont(QStringLiteral("Courier"));
    g.TextSize(9);
    g.ForeColor(Qt::red);
    NumbersPage::paint(g, 30, Address, [] { return shuffledOneTo(30); });
    // Goes through calls and not strings(), so a line or a filled shape on the page would fail the
    // check of the kind.
    for (const DrawCall &call : g.recording()->calls) {
        QCOMPARE(call.kind, DrawCall::String);
        QCOMPARE(call.font, QStringLiteral("Geneva"));
        QCOMPARE(call.size, 16.0);
        QVERIFY(call.bold);
        QCOMPARE(call.color, QColor(0, 0, 0));
        QCOMPARE(call.wrap, 0.0);
    }
}

void TestNumbersPage::firstBlockOfAListOfAnotherSize_data()
{
    QTest::addColumn<int>("builtFor");
    QTest::addColumn<int>("classSize");

    QTest::newRow("class size went up: the short list as it is") << 25 << 30;
    QTest::newRow("class size went down: the list's head") << 30 << 25;
    QTest::newRow("no list built yet") << 0 << 42;
}

// The first block gets the old list and the later ones lists of the current size. Its place
// depends on the class size alone: with no list built it is empty, yet for 42 the second block
// still starts at 100 + 60 + 50 = 210.
void TestNumbersPage::firstBlockOfAListOfAnotherSize()
{
    QFETCH(int, builtFor);
    QFETCH(int, classSize);
    const QVector<qint32> oldList = shuffledOneTo(builtFor);

    const Painted page = paintPage(classSize, oldList);

    const int shown = qMin(builtFor, classSize);
    QCOMPARE(valuesOf(page.numbers.mid(0, shown)), oldList.mid(0, shown));
    // The later blocks are full lists and stand where the class size puts them.
    const QVector<DrawCall> second = page.numbers.mid(shown, classSize);
    QVERIFY(isPermutation(valuesOf(second), classSize));
    const int rowsPerBlock = classSize / 14;
    QCOMPARE(second.first().y, 100.0 + 20 * rowsPerBlock + 50);
    QCOMPARE(page.numbers.size(), shown + page.newLists * classSize);
}

void TestNumbersPage::classSizeFarBeyondTheArrows()
{
    // Only a hand-edited settings file brings such a value; the page must still paint at once.
    const QVector<qint32> list = {3, 1, 2};

    // A fresh list of this size would hold more than two thousand million numbers, so the painting
    // must end after the first block. newLists at 0 shows that no second list was asked for.
    const Painted page = paintPage(std::numeric_limits<qint32>::max(), list);

    QCOMPARE(valuesOf(page.numbers), list);
    QCOMPARE(page.newLists, 0);
    QCOMPARE(page.address.text, Address);
}

void TestNumbersPage::extentHoldsEveryMark_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QString>("address");
    QTest::newRow("25: eight lists") << 25 << Address;
    QTest::newRow("99: three lists of eight rows") << 99 << Address;
    QTest::newRow("42, the address wider than the lists")
        << 42
        << QStringLiteral("https://www.maker.test/bingo/numbers/for/every/class/of/the/school/");
}

void TestNumbersPage::extentHoldsEveryMark()
{
    QFETCH(int, classSize);
    QFETCH(QString, address);
    // Lists in order put the widest numbers in the last column.
    const QVector<qint32> list = oneTo(classSize);
    RecordingGraphics g;
    NumbersPage::paint(g, classSize, address, [&] { return list; });

    // A printer with less room than the page's extent draws it smaller: every mark lies inside
    // the extent, and the outermost reach its edges. The page's empty right and foot do not
    // count.
    const QSizeF extent = NumbersPage::extent(classSize, address);
    const QRectF within = QRectF(QPointF(), extent).adjusted(0, 0, 0.01, 0.01);
    // Starts null; uniting a null rectangle with a mark's box gives just that box, so the result
    // covers the marks and nothing else.
    QRectF reached;
    for (const DrawCall &call : g.recording()->calls) {
        QCOMPARE(call.extent, extent);
        QVERIFY2(within.contains(call.box()), qPrintable(call.text));
        reached |= call.box();
    }
    // Containment alone would accept an extent that is too large, and a print would then be shrunk
    // more than it needs. So the outermost marks must also come up to the right and bottom edges.
    QVERIFY2(qAbs(reached.right() - extent.width()) < 0.5,
             qPrintable(QStringLiteral("%1 of %2").arg(reached.right()).arg(extent.width())));
    QCOMPARE(reached.bottom(), extent.height());
}

void TestNumbersPage::wordPage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");  // characters of each call
    QTest::addColumn<double>("size"); // the text size the calls get
    QTest::addColumn<int>("shown");   // calls drawn whole or cut short; the rest said in a count

    QTest::newRow("25 words: the numbers' size, one column") << 25 << 8 << 16.0 << 25;
    QTest::newRow("41 facts: two columns") << 41 << 7 << 16.0 << 41;
    QTest::newRow("200 words: small, in columns") << 200 << 10 << 10.0 << 200;
    QTest::newRow("30 long clues: cut short at the smallest size") << 30 << 200 << 7.0 << 30;
    // 365 calls are drawn and 999 - 365 = 634 are left, so one more string, "and 634 more", stands
    // before the address.
    QTest::newRow("999 words: as many as fit, and a count") << 999 << 6 << 7.0 << 365;
}

void TestNumbersPage::wordPage()
{
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(double, size);
    QFETCH(int, shown);
    // Each call is its index padded on the left with w, such as wwwwwww7 for 7 at length 8, so no
    // two calls are the same and a mix-up in the order shows.
    QStringList calls;
    for (int i = 0; i < count; ++i)
        calls << QString::number(i).rightJustified(length, QLatin1Char('w'));
    RecordingGraphics g;
    NumbersPage::paintWords(g, QStringLiteral("Animals"), calls, Address);
    const QVector<DrawCall> strings = g.recording()->strings();
    QCOMPARE(strings.first().text,
             QStringLiteral("This page shows the scrambled calls of \"Animals\""));
    QCOMPARE(strings.last().text, Address);
    const QVector<DrawCall> drawn = strings.mid(1, strings.size() - 2);
    QCOMPARE(drawn.size(), shown + (shown < count ? 1 : 0));

    // Numbered in order down the columns; each call whole, or its start with an ellipsis.
    const QSizeF extent = NumbersPage::wordsExtent(QStringLiteral("Animals"), calls, Address);
    const QRectF within = QRectF(QPointF(), extent).adjusted(0, 0, 0.01, 0.01);
    for (int i = 0; i < shown; ++i) {
        const DrawCall &call = drawn.at(i);
        QCOMPARE(call.size, size);
        const QString whole = QStringLiteral("%1. %2").arg(i + 1).arg(calls.at(i));
        // A call cut short still has its number and its beginning; chopped(1) takes off the
        // ellipsis before the comparison. Cutting is accepted at the smallest size only, so the
        // text must shrink before anything is cut.
        if (call.text != whole) {
            QVERIFY2(call.text.endsWith(QChar(0x2026)), qPrintable(call.text));
            QVERIFY(whole.startsWith(call.text.chopped(1)));
            QCOMPARE(size, NumbersPage::WordsSmallestSize);
        }
        if (i > 0 && call.x == drawn.at(i - 1).x)
            QVERIFY(call.y > drawn.at(i - 1).y);
        QVERIFY2(within.contains(call.box()), qPrintable(call.text));
        // No call runs into the next column's.
        for (int j = i + 1; j < shown; ++j)
            if (drawn.at(j).x > call.x) {
                // Calls run down the columns, so the first later call with a larger x belongs to
                // the next column. Comparing with that one is enough, and the loop stops.
                QVERIFY2(call.box().right() < drawn.at(j).x, qPrintable(call.text));
                break;
            }
        // None reaches the address.
        QVERIFY(call.box().bottom() < strings.last().box().top());
    }
    if (shown < count)
        QCOMPARE(drawn.last().text, QStringLiteral("and %1 more").arg(count - shown));
    // A heading line and then one line per call make count line breaks, so the text form holds all
    // 999 calls where the page draws 365.
    QCOMPARE(NumbersPage::wordsText(QStringLiteral("Animals"), calls).count(QLatin1Char('\n')),
             count);
}

VANTRELL_TEST_MAIN(TestNumbersPage)
#include "tst_numberspage.moc"
