// SPDX-License-Identifier: GPL-3.0-or-later
// checking cards: the patterns as cells, each pattern's win on exactly the call that completes
// it, the verdict in words, a typed code against the game, and the winners of a batch
#include "support/numberlists.h"
#include "support/testenv.h"

#include "cards/cardcheck.h"
#include "cards/cardnumberpool.h"
#include "words/wordlist.h"

#include <QSet>

namespace
{

using Numbers = QVector<qint32>;

// The card with 1 to 25 row by row: cell n holds n + 1.
Numbers inOrder()
{
    // Since cell n holds n + 1, a call list can be read as cells: calling 11 to 15 marks cells 10
    // to 14, the third row.
    return oneTo(25);
}

// n numbers that no card of these tests holds, to call between the card's own.
Numbers others(int n, int from = 26)
{
    // The default start is the first number past inOrder()'s 25, so others(17) is 26 to 42. A card
    // with other numbers needs its own start: others(20, 1) gives 1 to 20 for the card below whose
    // lowest number is 51.
    Numbers numbers;
    for (int i = 0; i < n; ++i)
        numbers << from + i;
    return numbers;
}

// A list of count animals, "animal 1" for the first; another list differs in one answer.
WordList animals(int count = 40, bool other = false)
{
    // One title line, then one line per sound and answer. With other set the last answer becomes
    // "animal 1000", so both lists have the same count of answers and differ in content alone.
    QByteArray text = "' title: Animals\n";
    for (int i = 1; i <= count; ++i)
        text += "a sound of animal " + QByteArray::number(i) + " | animal " +
                QByteArray::number(i == count && other ? 1000 : i) + "\n";
    // The parsed list is dereferenced at once, so whatever is built above has to stay text that
    // parses.
    return *WordLists::parse(text, QStringLiteral("animals"), nullptr);
}

// Turns a shape into a short text, so that a failed comparison prints "column 3" and not two bare
// numbers.
QString shapeName(const CardShape &shape)
{
    // Looked up by the value of shape.kind, so the entries must stand in the order of that enum; a
    // kind added there needs its word at the same place here.
    static const char *const Kinds[] = {
        "row",   "column", "falling diagonal", "rising diagonal", "corners", "cross",
        "frame", "full"};
    // The index counts from 0, unlike the verdict's wording: cells 10 to 14 are "row 2" here and
    // "Row 3" in verdictText().
    return QLatin1String(Kinds[shape.kind]) + QLatin1Char(' ') + QString::number(shape.index);
}

// Packs cells into a mask with bit n for cell n, counted row by row from the top left. The corners
// 0, 4, 20 and 24 give 0x1100011. Cells are joined by OR, so naming one twice changes nothing.
quint32 cellsOf(std::initializer_list<int> cells)
{
    quint32 mask = 0;
    for (const int cell : cells)
        mask |= 1U << cell;
    return mask;
}

// Filled by position: class size and number are both qint32, so swapping them would compile and
// quietly name another card.
CardCode code(quint32 batch, qint32 classSize, qint32 number)
{
    return CardCode{batch, classSize, number};
}

} // namespace

// Lets the enum be a column of a test table, which stores its values as QVariant. It has to stand
// outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(CardPattern)

class TestCardCheck : public VantrellTest
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots as tests and fills a test's table from the slot of the same name
    // with _data added. The two names must change together, or the test runs without its rows.
    void patternsAreTheirCells_data();
    void patternsAreTheirCells();
    void patternValuesReadBack();
    void winComesWithTheCallThatCompletesIt_data();
    void winComesWithTheCallThatCompletesIt();
    void verdictSaysWhatTheCardShows_data();
    void verdictSaysWhatTheCardShows();
    void typedCodeIsCheckedAgainstTheGame_data();
    void typedCodeIsCheckedAgainstTheGame();
    void wordCardIsCheckedAgainstTheGamesList_data();
    void wordCardIsCheckedAgainstTheGamesList();
    void wordCardVerdictNamesTheAnswers();
    void batchWinnersOfAWordCard();
    void batchWinnersAreTheCardsThatHoldThePattern_data();
    void batchWinnersAreTheCardsThatHoldThePattern();
    void fullCardOfTheSmallestClassIsNoContest_data();
    void fullCardOfTheSmallestClassIsNoContest();
};

// Lists the expected masks in the order in which CardPatterns::shapes() has to return them, as the
// test compares the two vectors element by element.
void TestCardCheck::patternsAreTheirCells_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<QVector<quint32>>("shapes");
    QVector<quint32> lines;
    // Row r starts at cell 5 * r, so row 2 is cells 10 to 14.
    for (int row = 0; row < 5; ++row)
        lines << cellsOf({5 * row, 5 * row + 1, 5 * row + 2, 5 * row + 3, 5 * row + 4});
    // Going down one row adds 5, so column 3 is cells 3, 8, 13, 18 and 23.
    for (int column = 0; column < 5; ++column)
        lines << cellsOf({column, column + 5, column + 10, column + 15, column + 20});
    // The falling diagonal goes down and right in steps of 6, the rising one up and right from
    // cell 20 in steps of 4. With them the list has 5 + 5 + 2 = 12 shapes.
    lines << cellsOf({0, 6, 12, 18, 24}) << cellsOf({20, 16, 12, 8, 4});
    QTest::newRow("Any Line: the rows, the columns, both diagonals")
        << CardPattern::AnyLine << lines;
    QTest::newRow("Four Corners") << CardPattern::FourCorners
                                  << QVector<quint32>{cellsOf({0, 4, 20, 24})};
    // Two diagonals of five cells share cell 12, which leaves nine cells in one single shape.
    QTest::newRow("X: both diagonals, the centre once")
        << CardPattern::X << QVector<quint32>{cellsOf({0, 6, 12, 18, 24, 20, 16, 8, 4})};
    // Sixteen cells: the 25 of the card less the inner three by three.
    QTest::newRow("Frame: the outer ring")
        << CardPattern::Frame
        << QVector<quint32>{cellsOf({0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24})};
    // Sets bits 0 to 24, one for each of the 25 cells.
    QTest::newRow("Full Card") << CardPattern::FullCard << QVector<quint32>{(1U << 25) - 1};
}

void TestCardCheck::patternsAreTheirCells()
{
    QFETCH(CardPattern, pattern);
    QFETCH(QVector<quint32>, shapes);
    QVector<quint32> cells;
    for (const CardShape &shape : CardPatterns::shapes(pattern)) {
        cells << shape.cells;
        // Counts the cells through holds(), so that size(), holds() and the mask are all held to
        // the same shape.
        int held = 0;
        for (int cell = 0; cell < 25; ++cell)
            held += shape.holds(cell);
        QCOMPARE(shape.size(), held);
    }
    // Compares order as well as content: the same shapes in another order fail too.
    QCOMPARE(cells, shapes);
    QVERIFY(!CardPatterns::name(pattern).isEmpty());
}

// Checks that a stored value and its pattern convert both ways, that the names are distinct, and
// what a value outside the range turns into.
void TestCardCheck::patternValuesReadBack()
{
    QSet<QString> names;
    // Relies on the patterns having the values 0 to CardPatternCount - 1 without a gap.
    for (qint32 value = 0; value < CardPatternCount; ++value) {
        QCOMPARE(qint32(CardPatterns::fromValue(value)), value);
        names.insert(CardPatterns::name(CardPattern(value)));
    }
    // A set drops duplicates, so two patterns sharing a name would leave it smaller than the
    // count.
    QCOMPARE(names.size(), CardPatternCount);
    QCOMPARE(CardPatterns::name(CardPattern::AnyLine), QStringLiteral("Any Line"));
    QCOMPARE(CardPatterns::name(CardPattern::FullCard), QStringLiteral("Full Card"));
    // A hand-edited file's value that names no pattern.
    QCOMPARE(CardPatterns::fromValue(-1), CardPattern::AnyLine);
    // The count itself is the first value past the last pattern, so this and -1 above test the
    // nearest value on either side of the range.
    QCOMPARE(CardPatterns::fromValue(CardPatternCount), CardPattern::AnyLine);
}

// In these rows since counts calls from 1, and shape is the shape expected to be named: the one
// that won, or with since 0 the one closest to complete after the last call.
void TestCardCheck::winComesWithTheCallThatCompletesIt_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<Numbers>("card");
    QTest::addColumn<Numbers>("calls");
    QTest::addColumn<int>("since"); // 0: not won after every call
    QTest::addColumn<QString>("shape");
    QTest::addColumn<quint32>("complete"); // the cells of every complete shape at the end

    // On the card in order these cells hold 11 to 15. In the row below 15 comes as the ninth call,
    // hence 9: the calls 30, 1, 20 and 31 in between count as calls though they add nothing to the
    // row.
    const quint32 row3 = cellsOf({10, 11, 12, 13, 14});
    QTest::newRow("Any Line: row 3, with numbers of other cards between")
        << CardPattern::AnyLine << inOrder() << Numbers{11, 30, 12, 1, 13, 14, 20, 31, 15} << 9
        << "row 2" << row3;
    // A hand-edited game may hold a number twice: it counts from its first call.
    QTest::newRow("Any Line: a number called twice counts from its first call")
        << CardPattern::AnyLine << inOrder() << Numbers{1, 2, 3, 4, 5, 30, 1} << 5 << "row 0"
        << cellsOf({0, 1, 2, 3, 4});
    QTest::newRow("Any Line: row 1, the first call of the line last")
        << CardPattern::AnyLine << inOrder() << Numbers{2, 3, 4, 5, 1} << 5 << "row 0"
        << cellsOf({0, 1, 2, 3, 4});
    // Column 3 holds 4, 9, 14, 19 and 24, and 24 is the seventh call. Of the two strays, 2 is on
    // the card but outside the column, and 40 is not on the card.
    QTest::newRow("Any Line: column G")
        << CardPattern::AnyLine << inOrder() << Numbers{4, 2, 9, 14, 40, 19, 24} << 7 << "column 3"
        << cellsOf({3, 8, 13, 18, 23});
    // Ten further calls follow the win, and since has to stay 5 through all of them.
    QTest::newRow("Any Line: column B, calls going on after it")
        << CardPattern::AnyLine << inOrder() << (Numbers{21, 16, 11, 6, 1} + others(10)) << 5
        << "column 0" << cellsOf({0, 5, 10, 15, 20});
    QTest::newRow("Any Line: the diagonal from the top left")
        << CardPattern::AnyLine << inOrder() << Numbers{25, 19, 13, 7, 1} << 5
        << "falling diagonal 0" << cellsOf({0, 6, 12, 18, 24});
    QTest::newRow("Any Line: the diagonal from the bottom left")
        << CardPattern::AnyLine << inOrder() << Numbers{21, 17, 2, 13, 9, 5} << 6
        << "rising diagonal 0" << cellsOf({20, 16, 12, 8, 4});
    // Number 1 in cell 0 belongs to both lines and is called ninth, so both complete together. The
    // row is the one named, while the complete mask holds the cells of both.
    QTest::newRow("Any Line: a row and a column by one call: the row named")
        << CardPattern::AnyLine << inOrder() << Numbers{2, 3, 4, 5, 6, 11, 16, 21, 1} << 9
        << "row 0" << (cellsOf({0, 1, 2, 3, 4}) | cellsOf({0, 5, 10, 15, 20}));
    // Shared by the next two rows: they end with the same complete cells but differ in the line
    // that came first. In the first of them 25 ends the row at call 5, and 20 ends the column at
    // call 9; the shape named must stay the row.
    const quint32 row5AndColumnO = cellsOf({20, 21, 22, 23, 24}) | cellsOf({4, 9, 14, 19, 24});
    QTest::newRow("Any Line: the row completed first, the column later")
        << CardPattern::AnyLine << inOrder() << Numbers{21, 22, 23, 24, 25, 5, 10, 15, 20} << 5
        << "row 4" << row5AndColumnO;
    QTest::newRow("Any Line: the column completed first, the row later")
        << CardPattern::AnyLine << inOrder() << Numbers{5, 10, 15, 20, 25, 21, 22, 23, 24} << 5
        << "column 4" << row5AndColumnO;
    // Row 2 and column 2 each lack only 13, the number in the centre. Neither is won, and of two
    // lines equally close the row is named.
    QTest::newRow("Any Line: the centre has no free cell")
        << CardPattern::AnyLine << inOrder() << Numbers{11, 12, 14, 15, 3, 8, 18, 23} << 0
        << "row 2" << 0U;
    QTest::newRow("Four Corners") << CardPattern::FourCorners << inOrder()
                                  << Numbers{1, 13, 21, 2, 25, 3, 5} << 7 << "corners 0"
                                  << cellsOf({0, 4, 20, 24});
    // The top row brings the corners 1 and 5, and 21 is a third; 25 is never called.
    QTest::newRow("Four Corners: a full row is not enough")
        << CardPattern::FourCorners << inOrder() << Numbers{1, 2, 3, 4, 5, 21} << 0 << "corners 0"
        << 0U;
    QTest::newRow("X: the centre last")
        << CardPattern::X << inOrder() << Numbers{1, 7, 19, 25, 21, 17, 9, 5, 2, 13} << 10
        << "cross 0" << cellsOf({0, 6, 12, 18, 24, 20, 16, 8, 4});
    // Six of the nine cells are called; 5, 9 and 17 are missing.
    QTest::newRow("X: one diagonal is not enough")
        << CardPattern::X << inOrder() << Numbers{1, 7, 13, 19, 25, 21} << 0 << "cross 0" << 0U;
    // Eighteen calls: the frame's sixteen numbers, with 13 and 7 from the inside among them.
    QTest::newRow("Frame") << CardPattern::Frame << inOrder()
                           << Numbers{1,  2,  3,  4,  13, 5,  6, 10, 11,
                                      15, 16, 20, 21, 22, 23, 7, 24, 25}
                           << 18 << "frame 0"
                           << cellsOf({0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24});
    // Runs from 25 down to 1, so the card in order is completed by number 1. After the 17 numbers
    // of others(17) that is call 17 + 25 = 42.
    Numbers backwards = oneTo(25);
    std::reverse(backwards.begin(), backwards.end());
    QTest::newRow("Full Card: on its 25th number")
        << CardPattern::FullCard << inOrder() << (others(17) + backwards) << 17 + 25 << "full 0"
        << (1U << 25) - 1;
    // Taking 24 of the reversed numbers leaves out just the 1.
    QTest::newRow("Full Card: one number short")
        << CardPattern::FullCard << inOrder() << backwards.mid(0, 24) << 0 << "full 0" << 0U;
    // A card of a class of 99, called in the game's order.
    const Numbers card{51, 60, 71, 88, 99, 52, 61, 72, 89, 98, 53, 62, 73,
                       90, 97, 54, 63, 74, 91, 96, 55, 64, 75, 92, 95};
    // Column 2 of this card holds 71 to 75. Twenty calls of 1 to 20 and the 50 miss the card, so
    // 75 comes as call 26.
    QTest::newRow("Any Line of a larger class: column N")
        << CardPattern::AnyLine << card << (others(20, 1) + Numbers{71, 72, 50, 73, 74, 75}) << 26
        << "column 2" << cellsOf({2, 7, 12, 17, 22});
}

// Replays a game call by call, checking the card afresh on every prefix of the calls, from none to
// all of them. This catches a win reported too early as well as one that is lost or changed by
// later calls.
void TestCardCheck::winComesWithTheCallThatCompletesIt()
{
    QFETCH(CardPattern, pattern);
    QFETCH(Numbers, card);
    QFETCH(Numbers, calls);
    QFETCH(int, since);
    QFETCH(QString, shape);
    QFETCH(quint32, complete);
    // After every call in turn: not won until the call that completes it, won since then.
    for (int called = 0; called <= calls.size(); ++called) {
        const PatternProgress progress = checkPattern(card, pattern, calls.mid(0, called));
        const QString after = QStringLiteral("after %1 calls").arg(called);
        // With since 5 the prefixes of 0 to 4 calls must not win and those from 5 on must. A since
        // of 0 makes this false for every prefix.
        const bool won = since > 0 && called >= since;
        QVERIFY2(progress.won == won, qPrintable(after));
        // Works out the called cells independently, by asking for each cell whether its number was
        // called. A number called twice still sets one bit.
        quint32 calledCells = 0;
        for (int cell = 0; cell < 25; ++cell)
            if (calls.mid(0, called).contains(card[cell]))
                calledCells |= 1U << cell;
        QCOMPARE(progress.calledCells, calledCells);
        if (won) {
            QCOMPARE(progress.sinceCall, since);
            // since counts from 1 and the vector from 0, so the completing call is at since - 1.
            QCOMPARE(progress.completedBy, calls[since - 1]);
            QCOMPARE(shapeName(progress.shape), shape);
            QVERIFY(progress.missing.isEmpty());
        } else {
            // Call 0 stands for no win, which no real call can be mistaken for as calls count from
            // 1.
            QCOMPARE(progress.sinceCall, 0);
            QVERIFY2(!progress.missing.isEmpty(), qPrintable(after));
            // What is missing is what the shape named holds and no call has called.
            for (const qint32 number : progress.missing) {
                QVERIFY(!calls.mid(0, called).contains(number));
                // indexOf() turns the missing number back into its cell, as the shape knows cells
                // and not numbers.
                QVERIFY(progress.shape.holds(int(card.indexOf(number))));
            }
            // verdictText() is expected to list the numbers lowest first, and it is given them
            // through this list.
            QVERIFY(std::is_sorted(progress.missing.cbegin(), progress.missing.cend()));
        }
    }
    const PatternProgress last = checkPattern(card, pattern, calls);
    QCOMPARE(last.completeCells, complete);
    // Rows that win had their shape compared in the loop. Without a win the closest shape may
    // change from call to call, so it is compared after the last one alone.
    if (since == 0)
        QCOMPARE(shapeName(last.shape), shape); // the shape closest to complete
}

// Pairs a card and its calls with the full sentence expected, so a changed word or comma fails a
// row.
void TestCardCheck::verdictSaysWhatTheCardShows_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<Numbers>("card");
    QTest::addColumn<Numbers>("calls");
    QTest::addColumn<QString>("verdict");

    // Row 3 waits for 17 on this card.
    Numbers row3With17 = inOrder();
    // Swaps 15 and 17 between cells 14 and 16, so the card still holds 1 to 25 once each. The win
    // falls on call 4 + 18 + 1 = 23.
    std::swap(row3With17[14], row3With17[16]);
    QTest::newRow("a row") << CardPattern::AnyLine << row3With17
                           << (Numbers{11, 12, 13, 14} + others(18) + Numbers{17})
                           << "Bingo! Row 3 is complete since call 23 (number 17).";
    // The first row holds 17 and 33 in place of 1 and 3 (and 17's own cell holds 26).
    Numbers firstRow = inOrder();
    firstRow[0] = 17;
    firstRow[2] = 33;
    // Without this 17 would stand on the card twice, in cells 0 and 16. The top row now reads 17,
    // 2, 33, 4, 5.
    firstRow[16] = 26;
    QTest::newRow("two numbers to come") << CardPattern::AnyLine << firstRow << Numbers{2, 4, 5}
                                         << "Not yet: 17 and 33 are still to come.";
    // Left to right the open cells of the row hold 17, 33 and 4, so the expected order shows that
    // the numbers are sorted and not taken cell by cell.
    QTest::newRow("three numbers to come, lowest first")
        << CardPattern::AnyLine << firstRow << Numbers{2, 5}
        << "Not yet: 4, 17 and 33 are still to come.";
    QTest::newRow("one number to come") << CardPattern::FourCorners << inOrder()
                                        << Numbers{1, 5, 21} << "Not yet: 25 is still to come.";
    // 25 - 10 = 15 numbers are open, and a count takes the place of the list. Five are still
    // listed, as the next row shows.
    QTest::newRow("more than five to come, counted")
        << CardPattern::FullCard << inOrder() << oneTo(10)
        << "Not yet: 15 numbers are still to come.";
    // With no calls all twelve lines lack five numbers, and the first of them, the top row, is the
    // one named.
    QTest::newRow("nothing called yet") << CardPattern::AnyLine << inOrder() << Numbers{}
                                        << "Not yet: 1, 2, 3, 4 and 5 are still to come.";
    // Columns are named by the letters of BINGO, so the last one, column 4 in shapeName(), is O.
    QTest::newRow("a column") << CardPattern::AnyLine << inOrder() << Numbers{5, 10, 15, 20, 25}
                              << "Bingo! Column O is complete since call 5 (number 25).";
    QTest::newRow("the falling diagonal")
        << CardPattern::AnyLine << inOrder() << Numbers{1, 7, 13, 19, 25}
        << "Bingo! The diagonal from the top left to the bottom right is complete since call 5 "
           "(number 25).";
    QTest::newRow("the rising diagonal")
        << CardPattern::AnyLine << inOrder() << Numbers{21, 17, 13, 9, 5}
        << "Bingo! The diagonal from the bottom left to the top right is complete since call 5 "
           "(number 5).";
    QTest::newRow("the corners")
        << CardPattern::FourCorners << inOrder() << Numbers{1, 5, 21, 25}
        << "Bingo! The four corners are complete since call 4 (number 25).";
    QTest::newRow("the X") << CardPattern::X << inOrder() << Numbers{1, 7, 13, 19, 25, 21, 17, 9, 5}
                           << "Bingo! The X is complete since call 9 (number 5).";
    QTest::newRow("the frame") << CardPattern::Frame << inOrder() << oneTo(25)
                               << "Bingo! The frame is complete since call 25 (number 25).";
    QTest::newRow("the full card") << CardPattern::FullCard << inOrder() << oneTo(25)
                                   << "Bingo! The full card is complete since call 25 (number 25).";
}

void TestCardCheck::verdictSaysWhatTheCardShows()
{
    QFETCH(CardPattern, pattern);
    QFETCH(Numbers, card);
    QFETCH(Numbers, calls);
    QFETCH(QString, verdict);
    QCOMPARE(verdictText(checkPattern(card, pattern, calls)), verdict);
}

// The expected text is a part of the message, enough to tell the reasons for refusing a code from
// one another.
void TestCardCheck::typedCodeIsCheckedAgainstTheGame_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("gameClassSize");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("named"); // what the message must say
    const CardCode card = code(4711, 42, 17);
    // Typed in lower case, to show that the check accepts a code that way.
    QTest::newRow("a card of the game's class size")
        << card.text().toLower() << 42 << true << "Bingo!";
    QTest::newRow("a card of another class size")
        << card.text() << 40 << false
        << "made for a class of 42, and this game is for a class of 40";
    // The check symbol of a numbers card is at index 4, after the four batch symbols. Y is used if
    // it already is Z, so the code is sure to change.
    QTest::newRow("a wrong check symbol")
        << QString(card.text()).replace(4, 1, card.text().at(4) == QLatin1Char('Z') ? "Y" : "Z")
        << 42 << false << "does not check out";
    QTest::newRow("nothing typed") << QString() << 42 << false << "Type the code";
}

void TestCardCheck::typedCodeIsCheckedAgainstTheGame()
{
    QFETCH(QString, typed);
    QFETCH(int, gameClassSize);
    QFETCH(bool, checked);
    QFETCH(QString, named);
    // Every number of the class called: any card holds any line.
    const CardCheck check = checkCard(typed, gameClassSize, CardPattern::AnyLine, oneTo(42));
    QVERIFY2(check.message.contains(named), qPrintable(check.message));
    // The code is an optional: it is there exactly when the typed code was accepted for this game.
    QCOMPARE(bool(check.code), checked);
    if (checked) {
        QCOMPARE(check.numbers, CardNumberPool::cardFor(*check.code));
        QVERIFY(check.progress.won);
        // For an accepted card the message is the verdict itself, with nothing added.
        QCOMPARE(check.message, verdictText(check.progress));
    } else {
        QVERIFY(check.numbers.isEmpty());
        QVERIFY(!check.progress.won);
    }
}

void TestCardCheck::wordCardIsCheckedAgainstTheGamesList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("wordGame"); // played with the animals, or with numbers 1 to 40
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("named"); // what the message must say
    const WordList list = animals();
    // The fingerprint in a code has ten bits, so two different lists can share one. If these two
    // did, the row for another list would not test a refusal, so the table insists on the
    // difference first.
    QVERIFY(animals(40, true).fingerprint() != list.fingerprint());
    const CardCode card = CardCode::wordCard(4711, 17, list.fingerprint());
    QTest::newRow("a card of the game's list") << card.text().toLower() << true << true << "Bingo!";
    QTest::newRow("a card of another list")
        << CardCode::wordCard(4711, 17, animals(40, true).fingerprint()).text() << true << false
        << "This card was made for another word list.";
    QTest::newRow("a word card in a game of numbers")
        << card.text() << false << false
        << "made for a word list, and this game is played "
           "with the numbers 1 to 40";
    // The class of 40 matches the list's 40 answers on purpose: the card has to be refused for its
    // kind, not for a differing count.
    QTest::newRow("a numbers card in a game of a word list")
        << CardCode{4711, 40, 17}.text() << true << false
        << "made for the numbers of a class of 40, and this game is played with the word list "
           "\"Animals\"";
    // On a word card two symbols for the list come before the check symbol, which puts it at index
    // 6 instead of 4.
    QTest::newRow("a word card's wrong check symbol")
        << QString(card.text()).replace(6, 1, card.text().at(6) == QLatin1Char('Z') ? "Y" : "Z")
        << true << false << "does not check out";
}

void TestCardCheck::wordCardIsCheckedAgainstTheGamesList()
{
    QFETCH(QString, typed);
    QFETCH(bool, wordGame);
    QFETCH(bool, checked);
    QFETCH(QString, named);
    const WordList list = animals();
    // Without a list the same call checks against a game of the numbers 1 to 40.
    const std::optional<WordList> words = wordGame ? std::optional<WordList>(list) : std::nullopt;
    // Every answer called: any card holds any line.
    const CardCheck check = checkCard(typed, 40, CardPattern::AnyLine, oneTo(40), words);
    QVERIFY2(check.message.contains(named), qPrintable(check.message));
    QCOMPARE(bool(check.code), checked);
    if (!checked) {
        QVERIFY(check.numbers.isEmpty() && check.cells.isEmpty());
        QVERIFY(!check.progress.won);
        // A refused check has no code, and the lines below dereference it.
        return;
    }
    // The card the print job made: the head of the list's answers shuffled for its code.
    CardNumberPool pool(list, [](quint32) { return 4711U; });
    QVector<qint32> printed;
    // The pool deals the cards of batch 4711 in order of their numbers, so the seventeenth, the
    // last one kept, is the card the typed code names.
    for (int i = 0; i < 17; ++i)
        printed = pool.NextCard();
    QCOMPARE(check.numbers, printed);
    // A word card's code does not carry the count of answers; the check has filled it in from the
    // game's list.
    QCOMPARE(check.code->classSize, 40);
    QCOMPARE(check.cells.size(), 25);
    // A card's numbers are places in the list counted from 1: the number 7 stands for
    // answers.at(6), "animal 7".
    for (int cell = 0; cell < 25; ++cell)
        QCOMPARE(check.cells[cell], list.answers.at(check.numbers[cell] - 1).text);
    QVERIFY(check.progress.won);
    QCOMPARE(check.message, verdictText(check.progress, list));
}

// Word cards are checked by number like the others, and the list comes in only when the verdict is
// written. The same progress can therefore be worded with answers or with numbers.
void TestCardCheck::wordCardVerdictNamesTheAnswers()
{
    const WordList list = animals();
    // The card holding answers 1 to 25 row by row.
    PatternProgress progress = checkPattern(inOrder(), CardPattern::AnyLine, {30, 3, 1, 2, 4});
    QCOMPARE(verdictText(progress, list), QStringLiteral("Not yet: animal 5 is still to come."));
    progress = checkPattern(inOrder(), CardPattern::FourCorners, {1, 5});
    QCOMPARE(verdictText(progress, list),
             QStringLiteral("Not yet: animal 21 and animal 25 are still to come."));
    // 24 cells are open, too many to list, so the verdict counts them and speaks of answers
    // instead of numbers.
    progress = checkPattern(inOrder(), CardPattern::FullCard, {1});
    QCOMPARE(verdictText(progress, list), QStringLiteral("Not yet: 24 answers are still to come."));
    // The call of 30 misses the card but is counted, which makes the 5 call 6.
    progress = checkPattern(inOrder(), CardPattern::AnyLine, {30, 3, 1, 2, 4, 5});
    QCOMPARE(verdictText(progress, list),
             QStringLiteral("Bingo! Row 1 is complete since call 6 (animal 5)."));
    progress = checkPattern(inOrder(), CardPattern::X, oneTo(25));
    QCOMPARE(verdictText(progress, list),
             QStringLiteral("Bingo! The X is complete since call 25 (animal 25)."));
    // Numbers name numbers still.
    QCOMPARE(verdictText(progress),
             QStringLiteral("Bingo! The X is complete since call 25 (number 25)."));
}

void TestCardCheck::batchWinnersOfAWordCard()
{
    // The winners of a word card's batch are the cards of the game's list, by their own check.
    const WordList list = animals(60);
    // The calls are the first 30 of a shuffle of 1 to 60. Batch 99 and number 999 keep that order
    // apart from the cards of batch 321 checked below.
    const Numbers calls = CardNumberPool::shuffledFor(code(99, 60, 999)).mid(0, 30);
    // The code is taken from a check, not straight from wordCard(): batchWinners() is given no
    // list, so the count of 60 answers its cards are shuffled from has to come within the code.
    const CardCheck entered = checkCard(CardCode::wordCard(321, 5, list.fingerprint()).text(), 60,
                                        CardPattern::AnyLine, calls, list);
    QVERIFY(entered.code);
    const QVector<BatchWinner> winners =
        batchWinners(*entered.code, 240, CardPattern::AnyLine, calls);
    QVector<qint32> expected;
    for (qint32 number = 1; number <= 240; ++number)
        if (checkCard(CardCode::wordCard(321, number, list.fingerprint()).text(), 60,
                      CardPattern::AnyLine, calls, list)
                .progress.won)
            expected << number;
    // Two empty lists would compare equal and prove nothing, so the calls have to yield a winner.
    QVERIFY(!expected.isEmpty());
    QVector<qint32> found;
    for (const BatchWinner &winner : winners) {
        QVERIFY(winner.code.words);
        QCOMPARE(winner.code.listMark, list.fingerprint());
        found << winner.code.number;
    }
    // Winners come ordered by the call that completed them, while expected is ordered by card
    // number, so found is sorted before the two are compared.
    QCOMPARE(sorted(found), expected);
}

// Each row needs enough calls for at least one winner among 240 cards, as the test refuses an
// empty result.
void TestCardCheck::batchWinnersAreTheCardsThatHoldThePattern_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("called");
    QTest::newRow("Any Line, class of 42, 20 calls") << CardPattern::AnyLine << 42 << 20;
    QTest::newRow("Four Corners, class of 99, 60 calls") << CardPattern::FourCorners << 99 << 60;
    QTest::newRow("Full Card, class of 25, every call") << CardPattern::FullCard << 25 << 25;
}

void TestCardCheck::batchWinnersAreTheCardsThatHoldThePattern()
{
    QFETCH(CardPattern, pattern);
    QFETCH(int, classSize);
    QFETCH(int, called);
    // A game's order: a card's shuffle serves as well as any.
    const Numbers calls = CardNumberPool::shuffledFor(code(99, classSize, 999)).mid(0, called);
    // Card 57 gives the batch and class size; the winners are looked for among cards 1 to 240, not
    // from 57 on.
    const CardCode entered = code(1234, classSize, 57);
    const QVector<BatchWinner> winners = batchWinners(entered, 240, pattern, calls);
    QVERIFY(!winners.isEmpty());
    // Exactly the cards whose own check says Bingo, the earliest first.
    QVector<qint32> expected;
    // Finds the winners the long way, sending each card's printed code through checkCard() as if
    // it had been typed.
    for (qint32 number = 1; number <= 240; ++number) {
        const CardCode card = code(1234, classSize, number);
        const CardCheck check = checkCard(card.text(), classSize, pattern, calls);
        if (check.progress.won)
            expected << number;
    }
    QVector<qint32> found;
    for (int i = 0; i < winners.size(); ++i) {
        const BatchWinner &winner = winners[i];
        found << winner.code.number;
        QCOMPARE(winner.code.batch, entered.batch);
        QCOMPARE(winner.code.classSize, classSize);
        const PatternProgress own =
            checkPattern(CardNumberPool::cardFor(winner.code), pattern, calls);
        QCOMPARE(winner.sinceCall, own.sinceCall);
        QCOMPARE(winner.completedBy, own.completedBy);
        // Ordered by completing call, then by card number. The comparison is strict, so a card
        // listed twice in a row fails as well.
        if (i > 0) {
            const BatchWinner &before = winners[i - 1];
            QVERIFY(
                before.sinceCall < winner.sinceCall ||
                (before.sinceCall == winner.sinceCall && before.code.number < winner.code.number));
        }
    }
    QCOMPARE(sorted(found), expected);
    // No more cards than asked for.
    QCOMPARE(batchWinners(entered, 10, pattern, calls).size(),
             std::count_if(expected.cbegin(), expected.cend(), [](qint32 n) { return n <= 10; }));
}

// With 25 numbers in the class every card holds all of them, so a full card completes on call 25
// for everyone. With 26 each card lacks one number: it wins on call 25 if that is the last one
// called, and otherwise on call 26.
void TestCardCheck::fullCardOfTheSmallestClassIsNoContest_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("Full Card, class of 25") << CardPattern::FullCard << 25 << true;
    QTest::newRow("Full Card, class of 26") << CardPattern::FullCard << 26 << false;
    // Cards of this class hold the same numbers in different cells, so patterns of fewer cells
    // still complete at different calls.
    QTest::newRow("Any Line, class of 25") << CardPattern::AnyLine << 25 << false;
    QTest::newRow("Frame, class of 25") << CardPattern::Frame << 25 << false;
    QTest::newRow("Four Corners, class of 25") << CardPattern::FourCorners << 25 << false;
}

void TestCardCheck::fullCardOfTheSmallestClassIsNoContest()
{
    QFETCH(CardPattern, pattern);
    QFETCH(int, classSize);
    QFETCH(bool, atOnce);
    QCOMPARE(everyCardWinsAtOnce(pattern, classSize), atOnce);
    const QString explanation = everyCardWinsAtOnceExplanation(pattern, classSize);
    // The explanation has to be empty exactly when there is nothing to explain, so a caller can go
    // by the text alone.
    QCOMPARE(explanation.isEmpty(), !atOnce);
    // A word list of as many answers: said of its answers.
    const QString ofWords = everyCardWinsAtOnceExplanation(pattern, classSize, true);
    QCOMPARE(ofWords.isEmpty(), !atOnce);
    if (atOnce)
        QVERIFY2(ofWords.contains(QLatin1String("word list of 25 answers")), qPrintable(ofWords));
    if (atOnce) {
        QVERIFY2(explanation.contains(QLatin1String("call 25")), qPrintable(explanation));
        // As said: every card of a batch wins with the 25th call, none before.
        const Numbers calls = CardNumberPool::shuffledFor(code(5, classSize, 5));
        // After 24 of the 25 numbers one cell is open on every card, so none has won.
        QCOMPARE(batchWinners(code(7, classSize, 1), 240, pattern, calls.mid(0, 24)).size(), 0);
        const QVector<BatchWinner> winners =
            batchWinners(code(7, classSize, 1), 240, pattern, calls);
        QCOMPARE(winners.size(), 240);
        QCOMPARE(winners.first().sinceCall, 25);
        // As winners are ordered by call, the first and the last both at 25 mean that all 240 are.
        QCOMPARE(winners.last().sinceCall, 25);
    }
}

// The include after this line brings in what moc generates for the class, needed here because a
// class with Q_OBJECT is defined in a .cpp file.
VANTRELL_TEST_MAIN(TestCardCheck)
#include "tst_cardcheck.moc"
