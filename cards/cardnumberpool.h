// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool of one print job: 1 to the class size, reshuffled after every card
#pragma once

#include "settings/settings.h"

#include <QVector>
#include <QtGlobal>

class CardNumberPool
{
public:
    static constexpr int CardCells = 25;
    // The class sizes of the main window's arrows: a card needs 25 different numbers, and a
    // number must fit its square in two digits.
    static constexpr int MinClassSize = Settings::LowestClassSize;
    static constexpr int MaxClassSize = Settings::HighestClassSize;
    static_assert(MinClassSize >= CardCells && MaxClassSize <= 99);
    static bool acceptsClassSize(int classSize)
    {
        return classSize >= MinClassSize && classSize <= MaxClassSize;
    }

    // classSize should be one acceptsClassSize() allows; a smaller pool gives short cards
    // rather than reading past its end.
    explicit CardNumberPool(int classSize);

    // The 25 numbers of the next card, row by row from the top, each row from B to O.
    QVector<qint32> NextCard();

    const QVector<qint32> &numbers() const { return m_pool; }
    // How often the whole pool has been shuffled, its making included.
    qint64 shuffles() const { return m_shuffles; }

private:
    void shuffle();

    QVector<qint32> m_pool;
    qint64 m_shuffles; // 64-bit: a long batch takes more cards than an int counts
};
