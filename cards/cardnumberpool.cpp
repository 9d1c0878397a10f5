// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool of one print job: 1 to the class size, shuffled afresh for every card by
// the card's code, and the codes of the job's cards
#include "cards/cardnumberpool.h"

#include "cards/splitmix64.h"

#include <QRandomGenerator>
#include <numeric>
#include <utility>

quint32 CardNumberPool::secureBatch(quint32 bound)
{
    // Values below 2^32 mod bound are drawn again, so that every batch is as likely.
    const quint32 skipped = (0 - bound) % bound;
    quint32 value = QRandomGenerator::system()->generate();
    while (value < skipped)
        value = QRandomGenerator::system()->generate();
    return value % bound;
}

CardNumberPool::CardNumberPool(int classSize, BatchSource source)
    : m_classSize(classSize), m_source(std::move(source))
{
    m_next = drawCode();
    m_pool = shuffledFor(m_next);
    m_shuffles = 1;
}

CardNumberPool::CardNumberPool(const WordList &list, BatchSource source)
    : m_classSize(qint32(list.answers.size())), m_words(true), m_listMark(list.fingerprint()),
      m_source(std::move(source))
{
    m_next = drawCode();
    m_pool = shuffledFor(m_next);
    m_shuffles = 1;
}

CardCode CardNumberPool::drawCode()
{
    CardCode code = m_next;
    code.classSize = m_classSize;
    code.words = m_words;
    code.listMark = m_listMark;
    if (m_shuffles > 0 && code.number < CardCode::HighestNumber) {
        ++code.number;
        return code;
    }
    // A new batch for the job, never one it had: every code of a job differs. Once a job has
    // used every batch (13 million cards), its codes start to come round again.
    if (m_batchesUsed.size() >= qsizetype(CardCode::Batches))
        m_batchesUsed.clear();
    do
        code.batch = m_source(CardCode::Batches) % CardCode::Batches;
    while (m_batchesUsed.contains(code.batch));
    m_batchesUsed.insert(code.batch);
    code.number = 1;
    return code;
}

QVector<qint32> CardNumberPool::NextCard(CardCode *code)
{
    QVector<qint32> card = m_pool.mid(0, CardCells);
    if (code)
        *code = m_next;
    // Every card is the head of a shuffle of the whole pool, not only of its 25 numbers.
    m_next = drawCode();
    m_pool = shuffledFor(m_next);
    ++m_shuffles;
    return card;
}

QVector<qint32> CardNumberPool::shuffledFor(const CardCode &code)
{
    QVector<qint32> numbers(qMax(0, code.classSize));
    std::iota(numbers.begin(), numbers.end(), 1);
    SplitMix64 random(SplitMix64::mix(code.shuffleKey()));
    for (qsizetype i = 0; i + 1 < numbers.size(); ++i)
        std::swap(numbers[i], numbers[i + qsizetype(random.below(quint64(numbers.size() - i)))]);
    return numbers;
}

QVector<qint32> CardNumberPool::cardFor(const CardCode &code)
{
    return shuffledFor(code).mid(0, CardCells);
}
