// SPDX-License-Identifier: GPL-3.0-or-later
// one card sheet on the recording surface: the order of drawing, and every mark against the
// squares it belongs to
#include "support/recording.h"
#include "support/testenv.h"
#include "support/wordlists.h"

#include "cards/cardcode.h"
#include "cards/cardsheet.h"
#include "settings/addresses.h"

#include <algorithm>

namespace
{

const QString Maker = QStringLiteral("https://maker.test/");
const QString Letters = QStringLiteral("BINGO");

// Cards that mix one- and two-digit numbers in every column and row; flipped, every cell
// holds the other kind.
CardSheet::Cards mixedCards(bool flipped = false)
{
    CardSheet::Cards cards;
    for (int card = 0; card < 4; ++card)
        for (int cell = 0; cell < 25; ++cell)
            cards[card] << ((cell + card + flipped) % 2 ? 1 + (cell + card) % 9
                                                        : 10 + 3 * cell + card);
    return cards;
}

QVector<qint32> filler(int number)
{
    return QVector<qint32>(25, number);
}

// The codes of a job's first four cards.
CardSheet::Codes jobCodes(qint32 classSize = 42)
{
    CardSheet::Codes codes;
    for (int card = 0; card < 4; ++card)
        codes[card] = CardCode{4711, classSize, card + 1}.text();
    return codes;
}

// The widest a code can be: the widest symbol in every place a letter may stand, the widest digit
// in every place of a three-digit number.
QString widestCode()
{
    const auto widest = [](const QString &symbols) {
        QChar wide = symbols.front();
        for (const QChar symbol : symbols)
            if (CardSheet::codeWidth(symbol) > CardSheet::codeWidth(wide))
                wide = symbol;
        return wide;
    };
    const QChar letter = widest(QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ"));
    const QChar digit = widest(QStringLiteral("0123456789"));
    return QString(4, letter) + QLatin1Char('-') + QString(3, digit) + letter;
}

// One page's calls, by what they draw, in the order drawn.
struct Sheet {
    DrawCall heading;
    QVector<QRectF> squares;
    QVector<DrawCall> letters, credits, numbers, codes;
    QVector<DrawCall> calls; // all of them
};

Sheet drawSheet(const CardSheet::Cards &cards, int classSize = 42,
                const CardSheet::Codes &codes = jobCodes())
{
    RecordingGraphics g;
    CardSheet(classSize, Maker).draw(g, cards, codes);
    Sheet sheet;
    const QVector<DrawCall> &calls = g.recording()->calls;
    sheet.calls = calls;
    if (calls.size() != 1 + 100 + 20 + 4 + 100 + 4)
        return sheet;
    sheet.heading = calls.first();
    for (int i = 1; i <= 100; ++i)
        sheet.squares << QRectF(calls[i].x, calls[i].y, calls[i].width, calls[i].height);
    sheet.letters = calls.mid(101, 20);
    sheet.credits = calls.mid(121, 4);
    sheet.numbers = calls.mid(125, 100);
    sheet.codes = calls.mid(225);
    return sheet;
}

// The outline of one card's 25 squares.
QRectF gridOf(const Sheet &sheet, int card)
{
    return sheet.squares[card * 25].united(sheet.squares[card * 25 + 24]);
}

QString describe(const DrawCall &call)
{
    return QStringLiteral("\"%1\" at %2, %3").arg(call.text).arg(call.x).arg(call.y);
}

// A text's font, size, wrap width, weight and colour, in one line to compare.
QString styleOf(const DrawCall &call)
{
    return QStringLiteral("%1 %2, wrap %3%4, %5")
        .arg(call.font)
        .arg(call.size)
        .arg(call.wrap)
        .arg(call.bold ? QStringLiteral(", bold") : QString())
        .arg(call.color.name());
}

QString plainBlackHelvetica(double size, double wrap)
{
    return QStringLiteral("Helvetica %1, wrap %2, #000000").arg(size).arg(wrap);
}

} // namespace

class TestCardSheet : public VantrellTest
{
    Q_OBJECT
private slots:
    void pageIsDrawnInOrder();
    void squaresFormFourGridsInCardOrder();
    void numbersStandInTheirSquares_data();
    void numbersStandInTheirSquares();
    void lettersStandAboveTheirColumns();
    void creditLinesAboveTheLettersHeadingTopmost();
    void codesEndAtTheSquaresEdgeOnTheCreditBaseline_data();
    void codesEndAtTheSquaresEdgeOnTheCreditBaseline();
    void codesStandClearOfTheCreditLine_data();
    void codesStandClearOfTheCreditLine();
    void headingNamesClassSize_data();
    void headingNamesClassSize();
    void workedNumberPositions_data();
    void workedNumberPositions();
    void workedLetterPositions_data();
    void workedLetterPositions();
    void fontStateBeforeDrawingDoesNotLeak();
    void extentHoldsEveryMark_data();
    void extentHoldsEveryMark();
    void wordCardsFitEachAnswerIntoItsSquare_data();
    void wordCardsFitEachAnswerIntoItsSquare();
    void wordSheetKeepsEveryOtherMark();
    void wordCardCodesStandClearOfTheCreditLine();
    void wordSheetHeadingNamesTheList_data();
    void wordSheetHeadingNamesTheList();
};

void TestCardSheet::pageIsDrawnInOrder()
{
    const CardSheet::Cards cards = mixedCards();
    const Sheet sheet = drawSheet(cards);
    // The heading, the squares, then every text: letters, credit lines, numbers and codes.
    QVector<DrawCall::Kind> kinds(1 + 100 + 20 + 4 + 100 + 4, DrawCall::String);
    std::fill(kinds.begin() + 1, kinds.begin() + 101, DrawCall::Rect);
    QVector<DrawCall::Kind> drawn;
    for (const DrawCall &call : sheet.calls) {
        drawn << call.kind;
        QCOMPARE(call.color, QColor(Qt::black));
    }
    QCOMPARE(drawn, kinds);

    QCOMPARE(sheet.heading.text, QStringLiteral("Class of  42"));
    QCOMPARE(styleOf(sheet.heading), plainBlackHelvetica(16, 150));
    // Letter by letter, each above the four cards in turn.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(sheet.letters[i].text, QString(Letters[i / 4]));
        QCOMPARE(styleOf(sheet.letters[i]), plainBlackHelvetica(30, 10));
    }
    for (const DrawCall &credit : sheet.credits) {
        QCOMPARE(credit.text, QStringLiteral("Tovek  ") + Maker);
        QCOMPARE(styleOf(credit), plainBlackHelvetica(10, 300));
    }
    // Card by card, row by row, B to O.
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(sheet.numbers[i].text, QString::number(cards[i / 25][i % 25]));
        QCOMPARE(styleOf(sheet.numbers[i]), plainBlackHelvetica(30, 100));
    }
    // Card by card, each on one line.
    for (int card = 0; card < 4; ++card) {
        QCOMPARE(sheet.codes[card].text, jobCodes()[card]);
        QCOMPARE(styleOf(sheet.codes[card]), plainBlackHelvetica(10, 0));
    }
}

void TestCardSheet::squaresFormFourGridsInCardOrder()
{
    const Sheet sheet = drawSheet(mixedCards());
    QCOMPARE(sheet.squares.size(), 100);
    for (int card = 0; card < 4; ++card) {
        // Row by row from the top, each from the left, 2 units between neighbours.
        const QPointF origin = sheet.squares[card * 25].topLeft();
        for (int cell = 0; cell < 25; ++cell)
            QCOMPARE(sheet.squares[card * 25 + cell],
                     QRectF(origin + QPointF(cell % 5 * 52, cell / 5 * 52), QSizeF(50, 50)));
    }
    // Upper-left, upper-right, lower-left, lower-right, apart from one another.
    const QRectF grids[4] = {gridOf(sheet, 0), gridOf(sheet, 1), gridOf(sheet, 2),
                             gridOf(sheet, 3)};
    QCOMPARE(grids[1].top(), grids[0].top());
    QCOMPARE(grids[3].top(), grids[2].top());
    QCOMPARE(grids[2].left(), grids[0].left());
    QCOMPARE(grids[3].left(), grids[1].left());
    QVERIFY(grids[1].left() > grids[0].right());
    QVERIFY(grids[2].top() > grids[0].bottom());
    // Where the sheet has always stood on the paper.
    QCOMPARE(grids[0].united(grids[3]), QRectF(QPointF(10, 100), QPointF(566, 706)));
}

void TestCardSheet::numbersStandInTheirSquares_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::newRow("one and two digits alternating") << false;
    QTest::newRow("the other way round") << true;
}

void TestCardSheet::numbersStandInTheirSquares()
{
    QFETCH(bool, flipped);
    const CardSheet::Cards cards = mixedCards(flipped);
    const Sheet sheet = drawSheet(cards);
    QCOMPARE(sheet.numbers.size(), 100);
    for (int i = 0; i < 100; ++i) {
        const DrawCall &number = sheet.numbers[i];
        // The square of the card and cell whose number this is.
        const QRectF square = sheet.squares[i];
        const QRectF text = number.box();
        QCOMPARE(number.text, QString::number(cards[i / 25][i % 25]));
        QVERIFY2(square.contains(text), qPrintable(describe(number)));
    }
}

void TestCardSheet::lettersStandAboveTheirColumns()
{
    const Sheet sheet = drawSheet(mixedCards());
    QCOMPARE(sheet.letters.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const DrawCall &letter = sheet.letters[i];
        const int column = i / 4;
        const int card = i % 4;
        const QRectF top = sheet.squares[card * 25 + column];
        const QRectF text = letter.box();
        const DrawCall &credit = sheet.credits[card];
        QVERIFY2(top.left() <= text.left() && text.right() <= top.right(),
                 qPrintable(describe(letter)));
        // Below the credit line, clear of the first row, all at one height above it.
        QVERIFY2(credit.y < text.top() && text.bottom() <= top.top(), qPrintable(describe(letter)));
        QCOMPARE(top.top() - letter.y, sheet.squares[0].top() - sheet.letters[0].y);
    }
}

void TestCardSheet::creditLinesAboveTheLettersHeadingTopmost()
{
    const Sheet sheet = drawSheet(mixedCards());
    QCOMPARE(sheet.credits.size(), 4);
    for (int card = 0; card < 4; ++card) {
        const DrawCall &credit = sheet.credits[card];
        const QRectF grid = gridOf(sheet, card);
        const QRectF text = credit.box();
        QVERIFY2(grid.left() <= text.left() && text.right() <= grid.right(),
                 qPrintable(describe(credit)));
        // Clear of the cards above it, and placed alike on every card.
        const double above = card < 2 ? sheet.heading.y : gridOf(sheet, card - 2).bottom();
        QVERIFY2(above < text.top() && credit.y < grid.top(), qPrintable(describe(credit)));
        QCOMPARE(QPointF(credit.x, credit.y) - grid.topLeft(),
                 QPointF(sheet.credits[0].x, sheet.credits[0].y) - gridOf(sheet, 0).topLeft());
    }
    QCOMPARE(QPointF(sheet.credits[0].x, sheet.credits[0].y), QPointF(20, 55));
    // Above the upper-left card, and above every other mark.
    const QRectF heading = sheet.heading.box();
    QVERIFY(gridOf(sheet, 0).left() <= heading.left());
    QVERIFY(heading.right() <= gridOf(sheet, 0).right());
    for (const QRectF &square : sheet.squares)
        QVERIFY(sheet.heading.y < square.top());
    for (const QVector<DrawCall> *texts : {&sheet.letters, &sheet.credits, &sheet.numbers})
        for (const DrawCall &text : *texts)
            QVERIFY2(sheet.heading.y < text.box().top(), qPrintable(describe(text)));
}

void TestCardSheet::codesEndAtTheSquaresEdgeOnTheCreditBaseline_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("a job's first card") << CardCode{0, 25, 1}.text();
    QTest::newRow("a three-digit number") << CardCode{4711, 42, 240}.text();
    QTest::newRow("the widest code") << widestCode();
}

void TestCardSheet::codesEndAtTheSquaresEdgeOnTheCreditBaseline()
{
    QFETCH(QString, code);
    const Sheet sheet = drawSheet(mixedCards(), 42, {code, code, code, code});
    QCOMPARE(sheet.codes.size(), 4);
    for (int card = 0; card < 4; ++card) {
        const DrawCall &drawn = sheet.codes[card];
        const QRectF grid = gridOf(sheet, card);
        const QRectF box = drawn.box();
        QCOMPARE(drawn.text, code);
        // A quarter point short of the squares' outer edge, on the credit line's baseline.
        QCOMPARE(box.right(), grid.right() - 0.25);
        QCOMPARE(drawn.y, sheet.credits[card].y);
        QCOMPARE(QPointF(box.right(), drawn.y), CardSheet::codeEnd(card));
        QVERIFY2(grid.left() < box.left(), qPrintable(describe(drawn)));
        // Above the letters, as the credit line is.
        QVERIFY2(drawn.y < sheet.letters[card].box().top(), qPrintable(describe(drawn)));
    }
}

void TestCardSheet::codesStandClearOfTheCreditLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("a job's first card") << CardCode{0, 25, 1}.text();
    QTest::newRow("the widest code") << widestCode();
}

void TestCardSheet::codesStandClearOfTheCreditLine()
{
    QFETCH(QString, code);
    // With the program's own address, at least two spaces' width between the two.
    RecordingGraphics g;
    CardSheet(99, Addresses().MakerWebAddress).draw(g, mixedCards(), {code, code, code, code});
    const QVector<DrawCall> strings = g.recording()->strings();
    const QVector<DrawCall> credits = strings.mid(1 + 20, 4);
    const QVector<DrawCall> codes = strings.mid(1 + 20 + 4 + 100);
    QCOMPARE(codes.size(), 4);
    const double gap = 2 * CardSheet::codeWidth(QStringLiteral(" "));
    for (int card = 0; card < 4; ++card) {
        QVERIFY(credits[card].text.startsWith(QLatin1String("Tovek")));
        QCOMPARE(codes[card].y, credits[card].y);
        QVERIFY2(credits[card].box().right() + gap <= codes[card].box().left(),
                 qPrintable(describe(credits[card]) + " " + describe(codes[card])));
    }
}

void TestCardSheet::headingNamesClassSize_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<QString>("heading");
    QTest::newRow("smallest class") << 25 << "Class of  25";
    QTest::newRow("default class") << 42 << "Class of  42";
    QTest::newRow("largest class") << 99 << "Class of  99";
}

void TestCardSheet::headingNamesClassSize()
{
    QFETCH(int, classSize);
    QFETCH(QString, heading);
    QCOMPARE(drawSheet(mixedCards(), classSize).heading.text, heading);
}

void TestCardSheet::workedNumberPositions_data()
{
    QTest::addColumn<int>("card"); // 0 upper-left .. 3 lower-right
    QTest::addColumn<int>("cell"); // row-major, 0..24
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("lower-right centre, one digit") << 3 << 12 << 7 << QPoint(431, 586);
    QTest::newRow("lower-right centre, two digits") << 3 << 12 << 57 << QPoint(422, 586);
    QTest::newRow("upper-left top-left, one digit") << 0 << 0 << 9 << QPoint(28, 135);
    QTest::newRow("upper-left top-left, two digits") << 0 << 0 << 10 << QPoint(18, 135);
    QTest::newRow("lower-right bottom-right, two digits") << 3 << 24 << 10 << QPoint(525, 690);
    QTest::newRow("lower-right bottom-right, one digit") << 3 << 24 << 9 << QPoint(534, 690);
    QTest::newRow("upper-right top-left, two digits") << 1 << 0 << 99 << QPoint(317, 135);
    QTest::newRow("upper-right top-left, one digit") << 1 << 0 << 1 << QPoint(326, 135);
    QTest::newRow("lower-left bottom-left, two digits") << 2 << 20 << 25 << QPoint(18, 690);
}

void TestCardSheet::workedNumberPositions()
{
    QFETCH(int, card);
    QFETCH(int, cell);
    QFETCH(int, number);
    QFETCH(QPoint, at);
    // Every other cell holds a number no row of this table uses.
    CardSheet::Cards cards = {filler(50), filler(50), filler(50), filler(50)};
    cards[card][cell] = number;
    const Sheet sheet = drawSheet(cards, 99);
    QCOMPARE(sheet.numbers.size(), 100);
    const DrawCall &drawn = sheet.numbers[card * 25 + cell];
    QCOMPARE(drawn.text, QString::number(number));
    QCOMPARE(QPointF(drawn.x, drawn.y), QPointF(at));
    QCOMPARE(styleOf(drawn), plainBlackHelvetica(30, 100));
}

void TestCardSheet::workedLetterPositions_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("at");
    // The right-hand cards' letters are placed each on its own, not moved with the squares.
    QTest::newRow("B above upper-left") << 0 << 0 << QPoint(28, 90);
    QTest::newRow("I above upper-right, 295 right of upper-left's") << 1 << 1 << QPoint(380, 90);
    QTest::newRow("N above lower-right, 296 right of lower-left's") << 3 << 2 << QPoint(426, 438);
    QTest::newRow("O above lower-left") << 2 << 4 << QPoint(233, 438);
}

void TestCardSheet::workedLetterPositions()
{
    QFETCH(int, card);
    QFETCH(int, column);
    QFETCH(QPoint, at);
    const Sheet sheet = drawSheet(mixedCards());
    QCOMPARE(sheet.letters.size(), 20);
    const DrawCall &drawn = sheet.letters[column * 4 + card];
    QCOMPARE(drawn.text, QString(Letters[column]));
    QCOMPARE(QPointF(drawn.x, drawn.y), QPointF(at));
}

void TestCardSheet::fontStateBeforeDrawingDoesNotLeak()
{
    RecordingGraphics g;
    g.TextFont(QStringLiteral("Courier"));
    g.Bold(true);
    g.TextSize(7);
    CardSheet(42, Maker).draw(g, mixedCards(), jobCodes());
    for (const DrawCall &call : g.recording()->strings()) {
        QCOMPARE(call.font, QStringLiteral("Helvetica"));
        QCOMPARE(call.bold, false);
    }
}

void TestCardSheet::extentHoldsEveryMark_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("the maker's address") << Maker;
    QTest::newRow("a longer address") << QStringLiteral("https://www.maker.test/bingo-cards/");
}

void TestCardSheet::extentHoldsEveryMark()
{
    QFETCH(QString, address);
    RecordingGraphics g;
    CardSheet sheet(99, address);
    const CardSheet::Codes widest = {widestCode(), widestCode(), widestCode(), widestCode()};
    sheet.draw(g, mixedCards(), jobCodes(99));
    sheet.draw(g, mixedCards(true), widest);
    // A printer with less room than the sheet's extent draws it smaller: every mark lies
    // inside the extent, and the outermost reach its edges.
    const QRectF extent(QPointF(), CardSheet::extent());
    QRectF reached;
    for (const DrawCall &call : g.recording()->calls) {
        QCOMPARE(call.extent, extent.size());
        QVERIFY2(extent.contains(call.box()), qPrintable(describe(call)));
        reached |= call.box();
    }
    QCOMPARE(reached.bottomRight(), extent.bottomRight());
}

namespace
{

// A word card's code of the widest symbols its places may hold: three batch symbols, the last
// of B or V, two of the list, the check symbol, three digits.
QString widestWordCode()
{
    const auto widest = [](const QString &symbols) {
        const QString probe = QStringLiteral("0000000-000");
        QChar wide = symbols.front();
        for (const QChar symbol : symbols)
            if (CardSheet::codeWidth(probe + symbol) > CardSheet::codeWidth(probe + wide))
                wide = symbol;
        return wide;
    };
    const QChar letter = widest(QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ"));
    const QChar end = widest(QStringLiteral("BV"));
    const QChar digit = widest(QStringLiteral("0123456789"));
    return QString(3, letter) + end + QString(3, letter) + QLatin1Char('-') + QString(3, digit);
}

// The cards of a sheet of list: card n holds its answers from n on, round the list.
CardSheet::Cards wordCards(const WordList &list)
{
    CardSheet::Cards cards;
    for (int card = 0; card < 4; ++card)
        for (int cell = 0; cell < 25; ++cell)
            cards[card] << 1 + (card + cell) % int(list.answers.size());
    return cards;
}

CardSheet::Codes wordCodes(const WordList &list)
{
    CardSheet::Codes codes;
    for (int card = 0; card < 4; ++card)
        codes[card] = CardCode::wordCard(4711, card + 1, list.fingerprint()).text();
    return codes;
}

} // namespace

void TestCardSheet::wordCardsFitEachAnswerIntoItsSquare_data()
{
    QTest::addColumn<int>("answers");
    QTest::newRow("25 answers: every card holds the hardest") << 25;
    QTest::newRow("60 answers") << 60;
}

void TestCardSheet::wordCardsFitEachAnswerIntoItsSquare()
{
    QFETCH(int, answers);
    const WordList list = cardTestList(answers);
    const CardSheet sheet(list, Maker);
    // The hardest answers: the longest and the widest in three lines, a word too long for a
    // line broken between its letters.
    QCOMPARE(sheet.answerFit(1).lines.size(), 3);
    QCOMPARE(sheet.answerFit(2).lines.size(), 3);
    QCOMPARE(sheet.answerFit(3).lines.size(), 3);
    QVERIFY(sheet.answerFit(4).lines.size() >= 2);
    QCOMPARE(sheet.answerFit(9).size, 30); // "cat" at a number's size

    RecordingGraphics g;
    const CardSheet::Cards cards = wordCards(list);
    sheet.draw(g, cards, wordCodes(list));
    const QVector<DrawCall> &calls = g.recording()->calls;
    // The answers' lines come after the credit lines, before the codes.
    const QVector<DrawCall> lines = calls.mid(1 + 100 + 20 + 4, calls.size() - 1 - 100 - 20 - 8);
    int at = 0;
    for (int card = 0; card < 4; ++card)
        for (int cell = 0; cell < 25; ++cell) {
            const QString answer = list.answers.at(cards[card][cell] - 1).text;
            const QRectF square(CardSheet::squareAt(card, cell), QSizeF(50, 50));
            QCOMPARE(square,
                     QRectF(calls[1 + 25 * card + cell].x, calls[1 + 25 * card + cell].y, 50, 50));
            QStringList drawn;
            QRectF ink;
            const int size = int(lines.value(at).size);
            while (at < lines.size() && square.contains(QPointF(lines[at].x, lines[at].y))) {
                const DrawCall &line = lines[at++];
                QCOMPARE(int(line.size), size);
                QCOMPARE(styleOf(line), plainBlackHelvetica(size, 0));
                drawn << line.text;
                ink |= line.box();
                // Each line centred in its square.
                QVERIFY2(qAbs(line.box().center().x() - square.center().x()) < 0.01,
                         qPrintable(describe(line)));
            }
            QVERIFY2(!drawn.isEmpty(), qPrintable(answer));
            QCOMPARE(drawn.join(QString()).remove(QLatin1Char(' ')),
                     QString(answer).remove(QLatin1Char(' ')));
            QVERIFY(drawn.size() <= 3);
            // All of it inside the square, its margin kept, and centred top to bottom.
            const QRectF room = square.adjusted(WordFits::Margin, WordFits::Margin,
                                                -WordFits::Margin, -WordFits::Margin);
            QVERIFY2(room.contains(ink), qPrintable(answer + " at " + describe(lines[at - 1])));
            QVERIFY(qAbs(ink.center().y() - square.center().y()) < 0.01);
        }
    QCOMPARE(at, lines.size());
}

void TestCardSheet::wordSheetKeepsEveryOtherMark()
{
    // The squares, letters and credit lines where a numbers sheet has them, and the codes
    // ending where its codes end, on the same baseline.
    const WordList list = cardTestList(40);
    RecordingGraphics words;
    CardSheet(list, Maker).draw(words, wordCards(list), wordCodes(list));
    const Sheet numbers = drawSheet(mixedCards());
    const QVector<DrawCall> &calls = words.recording()->calls;
    QCOMPARE(calls.first().y, numbers.heading.y);
    QCOMPARE(calls.first().x, numbers.heading.x);
    for (int i = 1; i < 1 + 100 + 20 + 4; ++i) {
        QCOMPARE(calls[i].kind, numbers.calls[i].kind);
        QCOMPARE(calls[i].text, numbers.calls[i].text);
        QCOMPARE(QPointF(calls[i].x, calls[i].y), QPointF(numbers.calls[i].x, numbers.calls[i].y));
        QCOMPARE(styleOf(calls[i]), styleOf(numbers.calls[i]));
    }
    const QVector<DrawCall> codes = calls.mid(calls.size() - 4);
    for (int card = 0; card < 4; ++card) {
        QCOMPARE(codes[card].text, wordCodes(list)[card]);
        QCOMPARE(codes[card].size, CardSheet::codeSize(codes[card].text));
        QCOMPARE(QPointF(codes[card].box().right(), codes[card].y), CardSheet::codeEnd(card));
    }
    // Every mark within the sheet's extent.
    const QRectF extent(QPointF(), CardSheet::extent());
    for (const DrawCall &call : calls) {
        QCOMPARE(call.extent, extent.size());
        QVERIFY2(extent.contains(call.box()), qPrintable(describe(call)));
    }
}

void TestCardSheet::wordCardCodesStandClearOfTheCreditLine()
{
    // The widest word card's code, smaller than a numbers card's, with the program's own
    // address: at least as far from the credit line as the widest numbers card's code must be.
    const QString code = widestWordCode();
    QCOMPARE(code.size(), 11);
    QVERIFY(CardSheet::codeSize(code) < CardSheet::codeSize(widestCode()));
    QCOMPARE(CardSheet::codeSize(widestCode()), 10.0);
    const WordList list = cardTestList();
    RecordingGraphics g;
    CardSheet(list, Addresses().MakerWebAddress).draw(g, wordCards(list), {code, code, code, code});
    const QVector<DrawCall> strings = g.recording()->strings();
    const QVector<DrawCall> credits = strings.mid(1 + 20, 4);
    const QVector<DrawCall> codes = strings.mid(strings.size() - 4);
    const double gap = 2 * CardSheet::codeWidth(QStringLiteral(" "));
    for (int card = 0; card < 4; ++card) {
        QVERIFY(credits[card].text.startsWith(QLatin1String("Tovek")));
        QCOMPARE(codes[card].text, code);
        QCOMPARE(codes[card].y, credits[card].y);
        QVERIFY2(credits[card].box().right() + gap <= codes[card].box().left(),
                 qPrintable(describe(credits[card]) + " " + describe(codes[card])));
        // Above the letters, as the credit line is, inside the card's column.
        QVERIFY2(codes[card].y < strings[1 + card].box().top(),
                 qPrintable(describe(codes[card]) + " " + describe(strings[1 + card])));
        QVERIFY(CardSheet::squareAt(card, 0).x() < codes[card].box().left());
    }
}

void TestCardSheet::wordSheetHeadingNamesTheList_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a short title") << "Animals" << true;
    QTest::newRow("times tables") << QString::fromUtf8("Times Tables 2–10") << true;
    QTest::newRow("a title longer than the sheet is wide: cut short")
        << QStringLiteral("The animals of the farm, of the forest, of the sea and of the "
                          "mountains, with their young, in English and in German")
        << false;
}

void TestCardSheet::wordSheetHeadingNamesTheList()
{
    QFETCH(QString, title);
    QFETCH(bool, whole);
    const WordList list = cardTestList(25, title);
    RecordingGraphics g;
    CardSheet(list, Maker).draw(g, wordCards(list), wordCodes(list));
    const DrawCall heading = g.recording()->calls.first();
    QCOMPARE(QPointF(heading.x, heading.y), QPointF(20, 30));
    QCOMPARE(styleOf(heading), plainBlackHelvetica(16, 0));
    if (whole) {
        QCOMPARE(heading.text, title);
    } else {
        QVERIFY(heading.text.endsWith(QChar(0x2026)));
        QVERIFY(title.startsWith(heading.text.chopped(1)));
    }
    // On one line, within the sheet, above the credit lines.
    QVERIFY2(heading.box().right() <= CardSheet::extent().width(), qPrintable(describe(heading)));
    QVERIFY(heading.box().bottom() < g.recording()->strings()[21].box().top());
}

VANTRELL_TEST_MAIN(TestCardSheet)
#include "tst_cardsheet.moc"
