// SPDX-License-Identifier: GPL-3.0-or-later
// checking a card against a game: whether and since which call it holds the pattern played, in
// words, and which cards of its batch hold it too
#pragma once

#include "cards/cardcode.h"
#include "cards/cardpattern.h"
#include "words/wordlist.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <optional>

// How far a card has come with a pattern, after the calls so far.
struct PatternProgress {
    bool won = false;
    // Won: the call that completed the pattern (1 for the first call) and the number it
    // called. Whoever says "Bingo!" later than that could have said it at this call.
    int sinceCall = 0;
    qint32 completedBy = 0;
    // Won: the first shape of the pattern's table among those complete since that call. Not
    // won: the shape that has the fewest numbers still to come, the first of them on a tie.
    CardShape shape;
    // Not won: that shape's numbers not called yet, lowest first.
    QVector<qint32> missing;
    // The cells whose numbers are called; won, the cells of every complete shape.
    quint32 calledCells = 0;
    quint32 completeCells = 0;
};

// The card's 25 numbers (row by row, B to O) against the numbers called, first call first.
// A card has no free cell: every cell waits for its number.
PatternProgress checkPattern(const QVector<qint32> &card, CardPattern pattern,
                             const QVector<qint32> &calls);

// The verdict in words, in the user's language: "Bingo! Row 3 is complete since call 23
// (number 17)." or "Not yet: 17 and 33 are still to come." (more than five numbers are
// counted, not named).
QString verdictText(const PatternProgress &progress);
// The same for a card of a word list, its numbers those of the list's answers (1 for the
// first): the answers are named, "Bingo! Row 3 is complete since call 23 (Lion)."
QString verdictText(const PatternProgress &progress, const WordList &words);

// A code as typed, checked against the game: its card, how far it has come and the verdict;
// or, for a code that gives no card of this game, why not. Never a verdict for a card of
// another class size than the game's, nor for a numbers card in a game of a word list, a word
// card in a game of numbers, or a word card of another list than the game's (its fingerprint
// differs).
struct CardCheck {
    // The card checked; nothing when refused. A word card's carries the count of the game's
    // answers as its class size, so that batchWinners rebuilds the cards of its batch.
    std::optional<CardCode> code;
    QVector<qint32> numbers; // its 25 numbers, row by row; a word card's, of the list's answers
    QStringList cells;       // what each of the 25 cells shows: the number, or the answer
    PatternProgress progress;
    QString message; // the verdict, or why no card could be checked and what to look at
};
// words: the game's word list, which the game's numbers are the answers of (calls and
// gameClassSize as CallerGame gives them); nothing for a game of numbers.
CardCheck checkCard(const QString &typed, qint32 gameClassSize, CardPattern pattern,
                    const QVector<qint32> &calls,
                    const std::optional<WordList> &words = std::nullopt);

// One card of a batch that holds the pattern.
struct BatchWinner {
    CardCode code;
    int sinceCall = 0;
    qint32 completedBy = 0;
};
// The cards numbered 1 to cards in the batch of card (its batch and class size) that hold the
// pattern after the calls, the earliest winner first, then by card number. The code says
// nothing of how many cards its job printed: cards is for the caller to say.
QVector<BatchWinner> batchWinners(const CardCode &card, qint32 cards, CardPattern pattern,
                                  const QVector<qint32> &calls);

// Whether every card of the class wins the pattern on one and the same call: a pattern of all
// 25 cells in a class of 25, where every card holds every number. A pattern the caller then
// should not offer as a contest; the explanation says why, in the user's language, and is
// empty when the pattern is a contest.
// words: the game is played with a word list of classSize answers.
bool everyCardWinsAtOnce(CardPattern pattern, qint32 classSize);
QString everyCardWinsAtOnceExplanation(CardPattern pattern, qint32 classSize, bool words = false);
