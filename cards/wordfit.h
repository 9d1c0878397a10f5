// SPDX-License-Identifier: GPL-3.0-or-later
// an answer of a word card fitted into its square: wrapped, shrunk and centred
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

struct WordFit {
    int size = 0;        // the text size, in points
    QStringList lines;   // at most MostLines
    QVector<QPointF> at; // each line's left end and baseline, from the square's top-left
};

namespace WordFits
{

inline constexpr int LargestSize = 30; // a number's size on a card
inline constexpr int SmallestSize = 9; // still read across a desk
inline constexpr int MostLines = 3;
// Room kept free inside the square's edges, in points.
inline constexpr double Margin = 3;

// text in the font family at the largest size from LargestSize down at which it fits inside a
// square of side points, wrapped at spaces into at most MostLines lines, each line centred,
// the lines together centred top to bottom. A word wider than the square even at SmallestSize
// is broken between its letters, and only such a word is drawn smaller than SmallestSize.
WordFit fit(const QString &text, double side, const QString &family);

} // namespace WordFits
