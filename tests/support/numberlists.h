// SPDX-License-Identifier: GPL-3.0-or-later
// the numbers 1 to n that every call list, game and card is drawn from, to check lists against
#pragma once

#include <QVector>
#include <QtGlobal>
#include <algorithm>
#include <numeric>

// 1, 2, ... count.
inline QVector<qint32> oneTo(qint32 count)
{
    QVector<qint32> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

inline QVector<qint32> sorted(QVector<qint32> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Whether numbers holds each of 1 to size once, in any order.
inline bool isPermutation(const QVector<qint32> &numbers, qint32 size)
{
    return sorted(numbers) == oneTo(size);
}
