// one card sheet on the recording surface: every text, font, size, wrap and position
#include "support/recording.h"
#include "support/testenv.h"

#include "cards/cardsheet.h"

namespace
{

const QString Maker = QStringLiteral("https://maker.test/");

// The sheet as the teacher's paper has it, card by card: upper-left, upper-right,
// lower-left, lower-right.
const int SquareX[4][5] = {{10, 62, 114, 166, 218},
                           {308, 360, 412, 464, 516},
                           {10, 62, 114, 166, 218},
                           {308, 360, 412, 464, 516}};
const int SquareY[4][5] = {{100, 152, 204, 256, 308},
                           {100, 152, 204, 256, 308},
                           {448, 500, 552, 604, 656},
                           {448, 500, 552, 604, 656}};
const char *const Letter[5] = {"B", "I", "N", "G", "O"};
const int LetterXLeft[5] = {28, 85, 130, 180, 233};
const int LetterXRight[5] = {323, 380, 426, 476, 529};
const int LetterY[4] = {90, 90, 438, 438};
const QPoint Credit[4] = {{20, 55}, {318, 55}, {20, 403}, {318, 403}};
const int OneDigitBaseX[5] = {28, 80, 133, 184, 236};
const int TwoDigitBaseX[5] = {18, 70, 123, 174, 226};
const int BaseY[5] = {135, 187, 239, 291, 343};
const int OneDigitDx[4] = {0, 298, 0, 298};
const int TwoDigitDx[4] = {0, 299, 0, 299};
const int NumberDy[4] = {0, 0, 347, 347};

QPoint numberAt(int card, int row, int column, int number)
{
    const bool oneDigit = number < 10;
    return {(oneDigit ? OneDigitBaseX[column] + OneDigitDx[card]
                      : TwoDigitBaseX[column] + TwoDigitDx[card]),
            BaseY[row] + NumberDy[card]};
}

// Cards that mix one- and two-digit numbers in every column and row.
CardSheet::Cards mixedCards()
{
    CardSheet::Cards cards;
    for (int card = 0; card < 4; ++card)
        for (int cell = 0; cell < 25; ++cell)
            cards[card] << ((cell + card) % 2 ? 1 + (cell + card) % 9 : 10 + 3 * cell + card);
    return cards;
}

QVector<qint32> filler(int number)
{
    return QVector<qint32>(25, number);
}

void verifyText(const DrawCall &call, const QString &text, QPoint at, double size, double wrap)
{
    QCOMPARE(call.kind, DrawCall::String);
    QCOMPARE(call.text, text);
    QCOMPARE(call.x, double(at.x()));
    QCOMPARE(call.y, double(at.y()));
    QCOMPARE(call.size, size);
    QCOMPARE(call.wrap, wrap);
    QCOMPARE(call.font, QStringLiteral("Helvetica"));
    QCOMPARE(call.bold, false);
    QCOMPARE(call.color, QColor(Qt::black));
}

} // namespace

class TestCardSheet : public VantrellTest
{
    Q_OBJECT
private slots:
    void pageIsDrawnInOrder();
    void headingNamesClassSize_data();
    void headingNamesClassSize();
    void workedNumberPositions_data();
    void workedNumberPositions();
    void fontStateBeforeDrawingDoesNotLeak();
};

void TestCardSheet::pageIsDrawnInOrder()
{
    const CardSheet::Cards cards = mixedCards();
    RecordingGraphics g;
    CardSheet(42, Maker).draw(g, cards);
    const QVector<DrawCall> &calls = g.recording()->calls;
    QCOMPARE(calls.size(), 1 + 100 + 20 + 4 + 100);
    QCOMPARE(g.recording()->nextPages(), 0);

    int i = 0;
    verifyText(calls[i++], QStringLiteral("Class of  42"), {20, 30}, 16, 150);
    if (QTest::currentTestFailed())
        return;

    for (int card = 0; card < 4; ++card)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                const DrawCall &square = calls[i++];
                QCOMPARE(square.kind, DrawCall::Rect);
                QCOMPARE(QRectF(square.x, square.y, square.width, square.height),
                         QRectF(SquareX[card][column], SquareY[card][row], 50, 50));
                QCOMPARE(square.color, QColor(Qt::black));
            }

    for (int column = 0; column < 5; ++column)
        for (int card = 0; card < 4; ++card) {
            const int x = card % 2 ? LetterXRight[column] : LetterXLeft[column];
            verifyText(calls[i++], QLatin1String(Letter[column]), {x, LetterY[card]}, 30, 10);
            if (QTest::currentTestFailed())
                return;
        }

    for (int card = 0; card < 4; ++card) {
        verifyText(calls[i++], QStringLiteral("Tovek  ") + Maker, Credit[card], 10, 300);
        if (QTest::currentTestFailed())
            return;
    }

    for (int card = 0; card < 4; ++card)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                const int number = cards[card][row * 5 + column];
                verifyText(calls[i++], QString::number(number), numberAt(card, row, column, number),
                           30, 100);
                if (QTest::currentTestFailed())
                    return;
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
    RecordingGraphics g;
    CardSheet(classSize, Maker).draw(g, mixedCards());
    QCOMPARE(g.recording()->strings().first().text, heading);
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
    RecordingGraphics g;
    CardSheet(99, Maker).draw(g, cards);
    const QVector<DrawCall> strings = g.recording()->strings();
    const DrawCall &drawn = strings[1 + 20 + 4 + card * 25 + cell];
    verifyText(drawn, QString::number(number), at, 30, 100);
}

void TestCardSheet::fontStateBeforeDrawingDoesNotLeak()
{
    RecordingGraphics g;
    g.TextFont(QStringLiteral("Courier"));
    g.Bold(true);
    g.TextSize(7);
    CardSheet(42, Maker).draw(g, mixedCards());
    for (const DrawCall &call : g.recording()->strings()) {
        QCOMPARE(call.font, QStringLiteral("Helvetica"));
        QCOMPARE(call.bold, false);
    }
}

VANTRELL_TEST_MAIN(TestCardSheet)
#include "tst_cardsheet.moc"
