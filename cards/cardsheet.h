// SPDX-License-Identifier: GPL-3.0-or-later
// one sheet of four bingo cards, drawn at fixed positions in points onto any surface
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>
#include <optional>

#include "cards/wordfit.h"
#include "words/wordlist.h"

class Graphics;

class CardSheet
{
public:
    static constexpr int CardsPerSheet = 4; // upper-left, upper-right, lower-left, lower-right
    using Cards = std::array<QVector<qint32>, CardsPerSheet>;
    using Codes = std::array<QString, CardsPerSheet>;

    CardSheet(int classSize, const QString &makerWebAddress);
    // A sheet of word cards: each card's numbers are those of the list's answers (1 for the
    // first), and each square shows its answer.
    CardSheet(const WordList &list, const QString &makerWebAddress);

    // Draws one page: heading, squares, letters, credit lines, each card's 25 numbers (row by
    // row, B to O), then each card's code, on its credit line's baseline and ending at its
    // squares' right-hand edge (a quarter point short of it). The page size is never read: the
    // layout is fixed, and g learns its extent, so that a printer with less room than that draws it
    // smaller. On a sheet of word cards each square holds its answer instead of a number, fitted
    // into it (WordFits::fit: wrapped into at most three lines, shrunk from the numbers' size,
    // centred), its lines drawn card by card, square by square, top to bottom.
    void draw(Graphics &g, const Cards &cards, const Codes &codes) const;

    // Where a card's code ends on the right, and its baseline: card 0 upper-left to 3
    // lower-right.
    static QPointF codeEnd(int card);
    // How wide a code stands on the sheet, at the size codes of its length are drawn.
    static double codeWidth(const QString &code);
    // The size a code is drawn at: a numbers card's at the credit line's, a word card's longer
    // code a little smaller, so that it stays clear of the credit line.
    static double codeSize(const QString &code);
    // Where each square of a card stands: its top-left corner, card 0 upper-left to 3
    // lower-right, cell 0 to 24 row by row.
    static QPointF squareAt(int card, int cell);
    static constexpr double SquareSide = 50;

    // The answer of number on a sheet of word cards, fitted into its square; empty lines for a
    // number the list has not.
    WordFit answerFit(qint32 number) const;

    // How far right and down a sheet's marks reach: the squares' outer edges. Every text
    // stands inside a card's grid or above it.
    static QSizeF extent();

    QString heading() const;
    QString creditLine() const;

private:
    int m_classSize;
    QString m_makerWebAddress;
    QFontMetricsF m_codeMetrics;
    std::optional<WordList> m_words;
    // Each answer is fitted once: a job draws it on many cards.
    mutable QHash<qint32, WordFit> m_fits;
};
