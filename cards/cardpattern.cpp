// SPDX-License-Identifier: GPL-3.0-or-later
// the patterns a game of bingo is played for, as the cells of a card that win them
#include "cards/cardpattern.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QtAlgorithms>

namespace
{

// Turns each bingo pattern into the bit masks of the cells that win it. Small helpers build one
// row, column or diagonal as a CardShape; shapes() either lists those lines separately, so that
// one complete line is enough, or merges their masks into a single shape that needs every cell.
// Nothing here keeps state between calls.
constexpr int Side = 5;
// Ties the settings' upper limit to the pattern count: changing either one alone stops the build.
static_assert(Settings::HighestPattern == CardPatternCount - 1);

quint32 cell(int row, int column)
{
    // Row 2, column 2 gives bit 12, the centre. The last cell gives bit 24, so a whole card fits
    // in 32 bits.
    return 1U << (Side * row + column);
}

CardShape row(int index)
{
    quint32 cells = 0;
    for (int column = 0; column < Side; ++column)
        cells |= cell(index, column);
    return {CardShape::Row, index, cells};
}

CardShape column(int index)
{
    quint32 cells = 0;
    for (int row = 0; row < Side; ++row)
        cells |= cell(row, index);
    return {CardShape::Column, index, cells};
}

CardShape fallingDiagonal()
{
    quint32 cells = 0;
    for (int i = 0; i < Side; ++i)
        cells |= cell(i, i);
    return {CardShape::FallingDiagonal, 0, cells};
}

CardShape risingDiagonal()
{
    quint32 cells = 0;
    // Climbs from the bottom left: i = 0 gives row 4, column 0 (bit 20), i = 4 gives row 0, column
    // 4 (bit 4).
    for (int i = 0; i < Side; ++i)
        cells |= cell(Side - 1 - i, i);
    return {CardShape::RisingDiagonal, 0, cells};
}

} // namespace

int CardShape::size() const
{
    // Counts set bits, so a cell shared by merged lines counts once: X has 9 cells, not 10.
    return int(qPopulationCount(cells));
}

namespace CardPatterns
{

QVector<CardShape> shapes(CardPattern pattern)
{
    constexpr int Last = Side - 1;
    switch (pattern) {
    case CardPattern::AnyLine: {
        QVector<CardShape> lines;
        for (int index = 0; index < Side; ++index)
            lines << row(index);
        for (int index = 0; index < Side; ++index)
            lines << column(index);
        return lines << fallingDiagonal() << risingDiagonal();
    }
    case CardPattern::FourCorners:
        return {
            {CardShape::Corners, 0, cell(0, 0) | cell(0, Last) | cell(Last, 0) | cell(Last, Last)}};
    case CardPattern::X:
        return {{CardShape::Cross, 0, fallingDiagonal().cells | risingDiagonal().cells}};
    case CardPattern::Frame:
        return {{CardShape::Frame, 0,
                 row(0).cells | row(Last).cells | column(0).cells | column(Last).cells}};
    case CardPattern::FullCard:
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // shape.
        break;
    }
    // 1U << 25, less one, sets exactly bits 0 to 24.
    return {{CardShape::Full, 0, (1U << (Side * Side)) - 1}};
}

QString name(CardPattern pattern)
{
    switch (pattern) {
    case CardPattern::AnyLine:
        return QCoreApplication::translate("CardPattern", "Any Line");
    case CardPattern::FourCorners:
        return QCoreApplication::translate("CardPattern", "Four Corners");
    case CardPattern::X:
        return QCoreApplication::translate("CardPattern", "X");
    case CardPattern::Frame:
        return QCoreApplication::translate("CardPattern", "Frame");
    case CardPattern::FullCard:
        break;
    }
    return QCoreApplication::translate("CardPattern", "Full Card");
}

CardPattern fromValue(qint32 value)
{
    // The range is checked before the cast: -1 or 5 becomes Any Line, where shapes() on its own
    // would treat it as a full card.
    return value >= 0 && value < CardPatternCount ? CardPattern(value) : CardPattern::AnyLine;
}

} // namespace CardPatterns
