// SPDX-License-Identifier: GPL-3.0-or-later
// a card checked in the caller's game: the verdict against its calls and pattern, when each
// number of the card was called, how many cards of the print job are looked through, and the
// winners among them in words
#include "caller/gamecardcheck.h"

#include "caller/callergame.h"
#include "cards/cardnumberpool.h"
#include "support/numberlists.h"
#include "support/testenv.h"
#include "words/wordlist.h"

namespace
{

using Numbers = QVector<qint32>;

// The order of a game of classSize that calls first, and the rest of 1 to classSize after.
Numbers orderStartingWith(const Numbers &first, qint32 classSize)
{
    // The numbers in first must be distinct and within 1 to classSize: gameOf takes the length of
    // the order as the class size, so a stray or repeated number would make the class too large.
    // First {4, 2} for a class of 5 gives 4, 2, 1, 3, 5.
    Numbers order = first;
    for (qint32 number = 1; number <= classSize; ++number)
        if (!order.contains(number))
            order << number;
    return order;
}

CallerGame gameOf(const Numbers &order, qint32 called, CardPattern pattern)
{
    // fromParts gives nothing for parts it refuses, and the game is dereferenced below, so a new
    // row has to pass a whole order and a number of calls that fit it.
    std::optional<CallerGame> game = CallerGame::fromParts(qint32(order.size()), order, called);
    Q_ASSERT(game);
    game->setPattern(pattern);
    return *game;
}

// The card's numbers in the cells given, row by row.
Numbers cellsOf(const Numbers &card, std::initializer_list<int> cells)
{
    // A cell is 5 * row + column, counted from 0: 0, 4, 20 and 24 are the corners, 10 to 14 the
    // third row.
    Numbers numbers;
    for (int cell : cells)
        numbers << card.at(cell);
    return numbers;
}

// The expectations hang on these values: 42 has to match the class size of the games below, and
// card number 3 lies in the first copy of the batch, so one sheet gives 4 cards to look through
// and two sheets give 8.
const CardCode Card{321, 42, 3};

} // namespace

// Lets a CardPattern travel through the test tables, which keep their values as QVariant. It has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CardPattern)

class TestGameCardCheck : public VantrellTest
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its rows by name: the slot ending in _data runs first, and the
    // test itself then runs once for each row.
    void cardsOfBatchAreWholeCopies_data();
    void cardsOfBatchAreWholeCopies();
    void verdictAndWinnersOfACard_data();
    void verdictAndWinnersOfACard();
    void refusedCodesGetTheirMessage_data();
    void refusedCodesGetTheirMessage();
    void cardOfNumbersInAGameOfWords();
    void wordCardInAGameOfItsList();
    void manyWinnersAreCounted();
};

void TestGameCardCheck::cardsOfBatchAreWholeCopies_data()
{
    // A sheet is four cards and a copy of the batch is 4 * batchSize; the result is the end of the
    // copy that holds the card, cut off at 999. Card 13 of three sheets: a copy is 12 cards, so
    // two copies are needed, 24. Card 999 of sixty sheets falls in the fifth copy, which would end
    // at 1200, and gets 999.
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("cards");
    QTest::newRow("card 1 of one sheet") << 1 << 1 << 4;
    QTest::newRow("the last card of one sheet") << 4 << 1 << 4;
    QTest::newRow("card 5 of one sheet: a second copy") << 5 << 1 << 8;
    QTest::newRow("card 12 of three sheets") << 12 << 3 << 12;
    QTest::newRow("card 13 of three sheets: a second copy") << 13 << 3 << 24;
    QTest::newRow("the last card of sixty sheets") << 240 << 60 << 240;
    QTest::newRow("card 241 of sixty sheets") << 241 << 60 << 480;
    QTest::newRow("card 999 of sixty sheets: the batch's end") << 999 << 60 << 999;
    QTest::newRow("a hand-edited batch size of 0: one sheet") << 2 << 0 << 4;
    QTest::newRow("a hand-edited batch size of a million") << 2 << 1000000 << 999;
    // Four times this value does not fit an int, so the row passes only if the limit is applied
    // without that product overflowing.
    QTest::newRow("the largest batch size there is") << 7 << std::numeric_limits<int>::max() << 999;
}

void TestGameCardCheck::cardsOfBatchAreWholeCopies()
{
    QFETCH(int, card);
    QFETCH(int, batchSize);
    QFETCH(int, cards);
    QCOMPARE(cardsOfBatch(card, batchSize), cards);
}

void TestGameCardCheck::verdictAndWinnersOfACard_data()
{
    QTest::addColumn<CardPattern>("pattern");
    QTest::addColumn<QVector<qint32>>("first"); // the game's first calls
    QTest::addColumn<int>("called");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("wins");
    const Numbers card = CardNumberPool::cardFor(Card);
    const Numbers corners = cellsOf(card, {0, 4, 20, 24});
    // Two numbers no corner holds, called between them.
    const Numbers between = cellsOf(card, {1, 2});
    // The corners are calls 1, 3, 5 and 6. Three more numbers are called after that, so the row
    // also shows that the verdict names the completing call and not the latest one, 9.
    QTest::newRow("Four Corners, complete with call 6")
        << CardPattern::FourCorners
        << Numbers{corners[0], between[0], corners[1], between[1], corners[2], corners[3]} << 9 << 1
        << QStringLiteral("Bingo! The four corners are complete since call 6 (number %1).")
               .arg(corners[3])
        << true;
    // The same order stopped one call earlier: corners[3] would be call 6, so it is the one number
    // still missing.
    QTest::newRow("Four Corners, one corner to come")
        << CardPattern::FourCorners
        << Numbers{corners[0], between[0], corners[1], between[1], corners[2], corners[3]} << 5 << 1
        << QStringLiteral("Not yet: %1 is still to come.").arg(corners[3]) << false;
    QTest::newRow("Any Line: the third row, among cards 1 to 8 of two sheets")
        << CardPattern::AnyLine << cellsOf(card, {10, 11, 12, 13, 14}) << 5 << 2
        << QStringLiteral("Bingo! Row 3 is complete since call 5 (number %1).").arg(card[14])
        << true;
}

void TestGameCardCheck::verdictAndWinnersOfACard()
{
    QFETCH(CardPattern, pattern);
    QFETCH(QVector<qint32>, first);
    QFETCH(int, called);
    QFETCH(int, batchSize);
    QFETCH(QString, verdict);
    QFETCH(bool, wins);
    const CallerGame game = gameOf(orderStartingWith(first, 42), called, pattern);
    // The card goes in as text, as a teacher types it, so reading the code is tested along with
    // judging it.
    const GameCardCheck check = checkCardInGame(Card.text(), game, batchSize);
    // This has to come before the next comparison, which dereferences the code; a failed QVERIFY
    // leaves the test.
    QVERIFY(check.card.code);
    QCOMPARE(*check.card.code, Card);
    QCOMPARE(check.card.message, verdict);
    QCOMPARE(check.card.progress.won, wins);

    // Each cell knows the call that called its number.
    QCOMPARE(check.cellCalls.size(), 25);
    const Numbers calls = game.calls();
    for (int cell = 0; cell < 25; ++cell) {
        const qint32 number = check.card.numbers.at(cell);
        // indexOf gives -1 for a number not called, so 0 stands for "not called" and calls count
        // from 1.
        QCOMPARE(check.cellCalls.at(cell), int(calls.indexOf(number) + 1));
        // calledCells holds one bit per cell, and the shift binds tighter than the &. In the
        // third-row case cells 10 to 14 have calls 1 to 5, so bits 10 to 14 are set and the other
        // cells have call 0 and a clear bit.
        QCOMPARE(check.cellCalls.at(cell) > 0, bool(check.card.progress.calledCells >> cell & 1));
    }

    // The winners of the print job: its whole copies up to the card, as the batch's own check
    // finds them, the card itself among them when it wins.
    QCOMPARE(check.batchCards, cardsOfBatch(Card.number, batchSize));
    QCOMPARE(check.winners.size(), batchWinners(Card, check.batchCards, pattern, calls).size());
    bool listed = false;
    for (const BatchWinner &winner : check.winners) {
        QVERIFY(winner.code.number >= 1 && winner.code.number <= check.batchCards);
        listed = listed || winner.code == Card;
    }
    // Checked both ways: a card that has not won must not turn up among the winners either.
    QCOMPARE(listed, wins);
    const QStringList lines = check.winnersText.split(QLatin1Char('\n'));
    const QString cards =
        QStringLiteral("cards 1 to %1 of print job %2").arg(check.batchCards).arg(Card.batchText());
    QVERIFY2(lines.first().contains(cards), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("\"%1\"").arg(CardPatterns::name(pattern))),
             qPrintable(lines.first()));
    // Without winners the text is a single sentence with no list after it, so the line-by-line
    // comparison below does not apply.
    if (check.winners.isEmpty()) {
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QLatin1String("No card among")));
        return;
    }
    // One heading and one line per winner. This holds only up to NamedBatchWinners winners, beyond
    // which the rest are summed up in one line, so a row with a larger batch would need another
    // expectation.
    QCOMPARE(lines.size(), 1 + check.winners.size());
    for (int i = 0; i < check.winners.size(); ++i) {
        const BatchWinner &winner = check.winners.at(i);
        QCOMPARE(lines.at(i + 1), winner.code == Card
                                      ? QStringLiteral("Card %1 (this card) since call %2")
                                            .arg(winner.code.number)
                                            .arg(winner.sinceCall)
                                      : QStringLiteral("Card %1 since call %2")
                                            .arg(winner.code.number)
                                            .arg(winner.sinceCall));
    }
}

void TestGameCardCheck::refusedCodesGetTheirMessage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QString wrongCheck = Card.text();
    // Z becomes Y and anything else becomes Z, so the character differs from the right one
    // whatever that is.
    wrongCheck[4] = wrongCheck.at(4) == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
    // The expected text comes from readCardCode itself: the test shows that the message is passed
    // on unchanged, not how it is worded.
    QTest::newRow("a wrong check character") << wrongCheck << readCardCode(wrongCheck).message;
    const CardCode foreign{321, 40, 3};
    QTest::newRow("a card of a class of 40")
        << foreign.text() << checkCard(foreign.text(), 42, CardPattern::AnyLine, oneTo(42)).message;
    QTest::newRow("nothing typed") << QString() << readCardCode(QString()).message;
    // Spaces have to count as nothing typed, hence the message for an empty code.
    QTest::newRow("spaces alone") << QStringLiteral("   ") << readCardCode(QString()).message;
}

void TestGameCardCheck::refusedCodesGetTheirMessage()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Every number called: any card of the class would win.
    const CallerGame game = gameOf(oneTo(42), 42, CardPattern::AnyLine);
    const GameCardCheck check = checkCardInGame(typed, game, 1);
    // An empty expectation would also match a check that said nothing at all.
    QVERIFY(!message.isEmpty());
    QCOMPARE(check.card.message, message);
    QVERIFY(!check.card.code);
    QVERIFY(!check.card.progress.won);
    // A refused code leaves no half-filled result: no numbers, no calls per cell, no batch and no
    // winners text that a window could show beside the message.
    QVERIFY(check.card.numbers.isEmpty());
    QVERIFY(check.cellCalls.isEmpty());
    QCOMPARE(check.batchCards, 0);
    QVERIFY(check.winners.isEmpty());
    QVERIFY(check.winnersText.isEmpty());
}

void TestGameCardCheck::cardOfNumbersInAGameOfWords()
{
    QString error;
    const std::optional<WordList> list = WordLists::timesTables(2, 9, &error);
    QVERIFY2(list, qPrintable(error));
    CallerGame game = CallerGame::shuffled(*list);
    // A card of numbers for as many as the list has answers: its numbers would stand for
    // answers it does not show.
    QVERIFY(CardCode::carriesClassSize(game.classSize()));
    // callNext returns false once nothing is left to call, so the empty loop calls every number
    // and any card judged by its numbers would win.
    while (game.callNext()) {
    }
    const CardCode card{321, game.classSize(), 3};
    // The same card passes when no word list is given, so the refusal below can only come from the
    // game's list.
    QVERIFY(checkCard(card.text(), game.classSize(), game.pattern(), game.calls()).code);

    const GameCardCheck check = checkCardInGame(card.text(), game, 1);
    QVERIFY(!check.card.code);
    QVERIFY(!check.card.progress.won);
    QCOMPARE(check.card.message,
             QStringLiteral("The card %1 was made for the numbers of a class of %2, and this game "
                            "is played with the word list \"%3\": it cannot be checked in this "
                            "game.")
                 .arg(card.text())
                 .arg(game.classSize())
                 .arg(list->title));
    QVERIFY(check.winnersText.isEmpty());
    // A code that reads as none still says what to look at.
    QCOMPARE(checkCardInGame(QString(), game, 1).card.message, readCardCode(QString()).message);
}

void TestGameCardCheck::wordCardInAGameOfItsList()
{
    QString error;
    const std::optional<WordList> list = WordLists::timesTables(2, 9, &error);
    QVERIFY2(list, qPrintable(error));
    CallerGame game = CallerGame::shuffled(*list);
    game.setPattern(CardPattern::AnyLine);
    // The test sets no order for this game, so the expectations below are worked out from
    // game.calls() instead of being written out.
    for (int i = 0; i < 20; ++i)
        game.callNext();
    // A card of the game's list: checked, its cells the answers, its batch looked through.
    const CardCode card = CardCode::wordCard(321, 3, list->fingerprint());
    const GameCardCheck check = checkCardInGame(card.text(), game, 1);
    QVERIFY2(check.card.code, qPrintable(check.card.message));
    // wordCard is given no class size; the code handed back has to carry the game's.
    QCOMPARE(check.card.code->classSize, game.classSize());
    QCOMPARE(check.card.message, verdictText(check.card.progress, *list));
    QCOMPARE(check.card.cells.size(), 25);
    for (int cell = 0; cell < 25; ++cell) {
        const qint32 number = check.card.numbers.at(cell);
        // Numbers count from 1 and answers from 0: number 1 is answers.at(0).
        QCOMPARE(check.card.cells.at(cell), list->answers.at(number - 1).text);
        QCOMPARE(check.cellCalls.at(cell), int(game.calls().indexOf(number) + 1));
    }
    QCOMPARE(check.batchCards, 4);
    // The code from the check goes in here, not the card made above, because it is the one shown
    // to carry the class size.
    const QVector<BatchWinner> winners =
        batchWinners(*check.card.code, 4, CardPattern::AnyLine, game.calls());
    QCOMPARE(check.winners.size(), winners.size());
    for (int i = 0; i < winners.size(); ++i) {
        QCOMPARE(check.winners.at(i).code, winners.at(i).code);
        QCOMPARE(check.winners.at(i).sinceCall, winners.at(i).sinceCall);
    }
    // The text is there whether or not a card has won, since a batch without winners gets a
    // sentence of its own.
    QVERIFY(!check.winnersText.isEmpty());
    // A card of another list is not judged.
    const CardCode other =
        CardCode::wordCard(321, 3, (list->fingerprint() + 1) % CardCode::ListMarks);
    // The list mark is the next one after the game's own, modulo ListMarks so that the last wraps
    // to 0 and stays in range. Job and card number are unchanged, which leaves the list as the
    // only difference.
    const GameCardCheck foreign = checkCardInGame(other.text(), game, 1);
    QVERIFY(!foreign.card.code);
    QVERIFY(foreign.card.message.startsWith(
        QLatin1String("This card was made for another word list.")));
    QVERIFY(foreign.winnersText.isEmpty());
}

void TestGameCardCheck::manyWinnersAreCounted()
{
    // Every number called: every card of sixty sheets holds a line, all since the same call
    // or earlier; eight are named, the earliest first, and the rest counted.
    const CallerGame game = gameOf(oneTo(42), 42, CardPattern::AnyLine);
    const GameCardCheck check = checkCardInGame(Card.text(), game, 60);
    QCOMPARE(check.batchCards, 240);
    QCOMPARE(check.winners.size(), 240);
    const QStringList lines = check.winnersText.split(QLatin1Char('\n'));
    // The heading, the named winners and the closing count: with eight named that is 10 lines, the
    // last saying "and 232 more".
    QCOMPARE(lines.size(), 1 + NamedBatchWinners + 1);
    QCOMPARE(lines.first(),
             QStringLiteral("Of cards 1 to 240 of print job %1, 240 hold \"Any Line\":")
                 .arg(Card.batchText()));
    QCOMPARE(lines.last(), QStringLiteral("and %1 more").arg(240 - NamedBatchWinners));
    // Winners may share a call, hence <=. The order is checked over all 240, not just the named
    // ones.
    for (int i = 1; i < check.winners.size(); ++i)
        QVERIFY(check.winners.at(i - 1).sinceCall <= check.winners.at(i).sinceCall);
    // The space after the number matters: without it "Card 1" would also match the line of card
    // 12.
    QVERIFY(
        lines.at(1).startsWith(QStringLiteral("Card %1 ").arg(check.winners.first().code.number)));
}

// The test class with its Q_OBJECT is defined in this source file, so the moc output has to be
// included here, after the class.
VANTRELL_TEST_MAIN(TestGameCardCheck)
#include "tst_gamecardcheck.moc"
