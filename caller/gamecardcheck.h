// SPDX-License-Identifier: GPL-3.0-or-later
// a card checked in the caller's game: the card against the calls so far, and which cards of
// its print job hold the game's pattern too
#pragma once

#include "cards/cardcheck.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

class CallerGame;

struct GameCardCheck {
    // The card, how far it has come with the game's pattern and the verdict; or, with no
    // code, why no card could be checked and what to look at.
    CardCheck card;
    // For each of the card's cells, row by row, the call that called its number (1 for the
    // first); 0 while it is not called.
    QVector<int> cellCalls;
    // The cards of the code's batch looked through, 1 to this; 0 with no card.
    qint32 batchCards = 0;
    // Those of them that hold the pattern, the earliest first.
    QVector<BatchWinner> winners;
    // The winners in words, one line for each; empty with no card.
    QString winnersText;
};

// The code as typed against the game: its pattern, its class size and its calls. A game over
// a word list checks the word cards of that list alone, and no card of numbers. batchSize is the
// sheets a print job prints, as the settings hold it now.
GameCardCheck checkCardInGame(const QString &typed, const CallerGame &game, qint32 batchSize);

// How many cards of a batch the caller looks through: a card code does not say how many its
// print job made. A job prints batchSize sheets of four cards as many times as the print
// dialog's copies, and numbers them all, so that a job which printed card cardNumber made at
// least the whole copies up to it; the batch size may have changed since, so never fewer than
// cardNumber. At most the highest number a batch has.
qint32 cardsOfBatch(qint32 cardNumber, qint32 batchSize);

// Up to this many winners are named, one a line; the rest are counted.
inline constexpr int NamedBatchWinners = 8;
