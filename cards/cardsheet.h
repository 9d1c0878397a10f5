// one sheet of four bingo cards, drawn at fixed positions in points onto any surface
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>

class Graphics;

class CardSheet
{
public:
    static constexpr int CardsPerSheet = 4; // upper-left, upper-right, lower-left, lower-right
    using Cards = std::array<QVector<qint32>, CardsPerSheet>;

    CardSheet(int classSize, const QString &makerWebAddress);

    // Draws one page: heading, squares, letters, credit lines, then each card's 25 numbers
    // (row by row, B to O). The page size is never read: the layout is fixed.
    void draw(Graphics &g, const Cards &cards) const;

    QString heading() const;
    QString creditLine() const;

private:
    int m_classSize;
    QString m_makerWebAddress;
};
