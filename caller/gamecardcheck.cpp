// SPDX-License-Identifier: GPL-3.0-or-later
// a card checked in the caller's game: the card against the calls so far, and which cards of
// its print job hold the game's pattern too
#include "caller/gamecardcheck.h"

#include "caller/callergame.h"
#include "cards/cardsheet.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

// Checks a typed card code against the calls of a game and finds which cards of the same print job
// hold its pattern by now. checkCardInGame checks the card first and goes no further when that
// yields no code. Otherwise it notes when each cell was called, takes from cardsOfBatch how many
// cards to look through, has batchWinners search them and winnersInWords put the result into text.
// Nothing is kept between checks, so each result stands for the calls made up to then.
QString winnersInWords(const CardCode &card, qint32 cards, CardPattern pattern,
                       const QVector<BatchWinner> &winners)
{
    const QString batch = card.batchText();
    const QString name = CardPatterns::name(pattern);
    if (winners.isEmpty())
        return QCoreApplication::translate(
                   "GameCardCheck", "No card among cards 1 to %1 of print job %2 holds \"%3\" yet.")
            .arg(cards)
            .arg(batch, name);
    QStringList lines;
    lines << QCoreApplication::translate(
                 "GameCardCheck", "Of cards 1 to %1 of print job %2, %n hold \"%3\":", nullptr,
                 int(winners.size()))
                 .arg(cards)
                 .arg(batch, name);
    for (qsizetype i = 0; i < winners.size() && i < NamedBatchWinners; ++i) {
        const BatchWinner &winner = winners.at(i);
        lines << (winner.code == card
                      ? QCoreApplication::translate("GameCardCheck",
                                                    "Card %1 (this card) since call %2")
                      : QCoreApplication::translate("GameCardCheck", "Card %1 since call %2"))
                     .arg(winner.code.number)
                     .arg(winner.sinceCall);
    }
    // With 11 winners, eight are named above and this line counts the other 3.
    if (winners.size() > NamedBatchWinners)
        lines << QCoreApplication::translate("GameCardCheck", "and %n more", nullptr,
                                             int(winners.size() - NamedBatchWinners));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

qint32 cardsOfBatch(qint32 cardNumber, qint32 batchSize)
{
    // A batch size below 1 counts as one sheet, which keeps the divisor below from being zero; the
    // product is taken in 64 bits so that a large setting can't overflow it.
    const qint64 perCopy = qint64(CardSheet::CardsPerSheet) * qMax(1, batchSize);
    const qint64 number = qBound(1, cardNumber, CardCode::HighestNumber);
    // Rounds up to whole copies: with 4 cards a sheet and 10 sheets, card 41 gives (41 + 39) / 40
    // = 2 copies, so 80 cards.
    const qint64 copies = (number + perCopy - 1) / perCopy;
    return qint32(qMin<qint64>(copies * perCopy, CardCode::HighestNumber));
}

GameCardCheck checkCardInGame(const QString &typed, const CallerGame &game, qint32 batchSize)
{
    GameCardCheck check;
    // A game of a word list checks word cards of that list alone: its numbers stand for the
    // list's answers.
    check.card = checkCard(typed, game.classSize(), game.pattern(), game.calls(), game.words());
    if (!check.card.code)
        return check;
    const QVector<qint32> calls = game.calls();
    // indexOf gives -1 for a number not called, which the added 1 turns into 0; the third call, at
    // index 2, becomes 3.
    for (qint32 number : check.card.numbers)
        check.cellCalls << int(calls.indexOf(number) + 1);
    const CardCode &code = *check.card.code;
    check.batchCards = cardsOfBatch(code.number, batchSize);
    check.winners = batchWinners(code, check.batchCards, game.pattern(), game.calls());
    check.winnersText = winnersInWords(code, check.batchCards, game.pattern(), check.winners);
    return check;
}
