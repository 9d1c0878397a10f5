// SPDX-License-Identifier: GPL-3.0-or-later
// the patterns a game of bingo is played for, as the cells of a card that win them
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// The values are what the settings file and the saved game keep: never renumber them.
enum class CardPattern : qint32 {
    AnyLine = 0,     // a row, a column or a diagonal
    FourCorners = 1, // the four corner cells
    X = 2,           // both diagonals
    Frame = 3,       // the outer ring of sixteen cells
    FullCard = 4,    // all 25 cells
};
inline constexpr qint32 CardPatternCount = 5;

// One set of cells that wins a pattern: Any Line has twelve (five rows, five columns, two
// diagonals), every other pattern one. A card's cells are numbered 5 × row + column, row 0 at
// the top and column 0 under B, as its numbers are drawn; cells holds bit n for cell n.
struct CardShape {
    enum Kind { Row, Column, FallingDiagonal, RisingDiagonal, Corners, Cross, Frame, Full };
    Kind kind = Full;
    int index = 0; // a row's (0 at the top) or a column's (0 under B); 0 for the others
    quint32 cells = 0;

    bool holds(int cell) const { return cells >> cell & 1U; }
    int size() const;
};

namespace CardPatterns
{

// The shapes that win the pattern, in the order a verdict prefers them when two are completed
// by one call: rows from the top, columns from B, the diagonal from the top left, then the
// one from the bottom left.
QVector<CardShape> shapes(CardPattern pattern);

// The pattern's name as the caller shows it, "Any Line", in the user's language.
QString name(CardPattern pattern);

// The pattern a setting or a saved game holds; Any Line for a value that names none (a
// hand-edited file).
CardPattern fromValue(qint32 value);

} // namespace CardPatterns
