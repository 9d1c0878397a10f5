// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool of one print job: 1 to the class size, reshuffled after every card
#include "cards/cardnumberpool.h"

#include "platform/shuffle.h"

CardNumberPool::CardNumberPool(int classSize) : m_pool(shuffledOneTo(classSize)), m_shuffles(1) {}

QVector<qint32> CardNumberPool::NextCard()
{
    QVector<qint32> card = m_pool.mid(0, CardCells);
    // Every card is the head of a fresh shuffle of the whole pool, not only of its 25 numbers.
    shuffle();
    return card;
}

void CardNumberPool::shuffle()
{
    Shuffle(m_pool);
    ++m_shuffles;
}
