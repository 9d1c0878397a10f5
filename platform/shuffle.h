// SPDX-License-Identifier: GPL-3.0-or-later
// the array shuffle behind every call list and the caller's game: a secure source, never
// seeded here (a card has a generator of its own, so that its code rebuilds it)
#pragma once

#include <QRandomGenerator>
#include <QVector>
#include <algorithm>
#include <numeric>

template <typename T> void Shuffle(QVector<T> &items)
{
    std::shuffle(items.begin(), items.end(), *QRandomGenerator::global());
}

// The numbers 1 to count in a fresh random order; empty for a count below 1.
inline QVector<qint32> shuffledOneTo(qint32 count)
{
    QVector<qint32> numbers(qMax(0, count));
    std::iota(numbers.begin(), numbers.end(), 1);
    Shuffle(numbers);
    return numbers;
}
