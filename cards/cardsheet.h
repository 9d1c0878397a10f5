// SPDX-License-Identifier: GPL-3.0-or-later
// one sheet of four bingo cards, drawn at fixed positions in points onto any surface
#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QSizeF>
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
    using Codes = std::array<QString, CardsPerSheet>;

    CardSheet(int classSize, const QString &makerWebAddress);

    // Draws one page: heading, squares, letters, credit lines, each card's 25 numbers (row by
    // row, B to O), then each card's code, on its credit line's baseline and ending at its
    // squares' right-hand edge (a quarter point short of it). The page size is never read: the
    // layout is fixed, and g learns its extent, so that a printer with less room than that draws it
    // smaller.
    void draw(Graphics &g, const Cards &cards, const Codes &codes) const;

    // Where a card's code ends on the right, and its baseline: card 0 upper-left to 3
    // lower-right.
    static QPointF codeEnd(int card);
    // How wide a code stands on the sheet.
    static double codeWidth(const QString &code);

    // How far right and down a sheet's marks reach: the squares' outer edges. Every text
    // stands inside a card's grid or above it.
    static QSizeF extent();

    QString heading() const;
    QString creditLine() const;

private:
    int m_classSize;
    QString m_makerWebAddress;
    QFontMetricsF m_codeMetrics;
};
