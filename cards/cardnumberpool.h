// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool of one print job: 1 to the class size, shuffled afresh for every card by
// the card's code, and the codes of the job's cards
#pragma once

#include "cards/cardcode.h"
#include "settings/settings.h"
#include "words/wordlist.h"

#include <QSet>
#include <QVector>
#include <QtGlobal>
#include <functional>

class CardNumberPool
{
public:
    static constexpr int CardCells = 25;
    // The class sizes of the main window's arrows: a card needs 25 different numbers, and a
    // number must fit its square in two digits.
    static constexpr int MinClassSize = Settings::LowestClassSize;
    static constexpr int MaxClassSize = Settings::HighestClassSize;
    static_assert(MinClassSize >= CardCells && MaxClassSize <= 99);
    static_assert(MinClassSize >= CardCode::LowestClassSize &&
                  MaxClassSize <= CardCode::HighestClassSize);
    static bool acceptsClassSize(int classSize)
    {
        return classSize >= MinClassSize && classSize <= MaxClassSize;
    }

    // A number uniformly below bound, for the batch of a job's codes.
    using BatchSource = std::function<quint32(quint32 bound)>;
    // The system's secure random source, drawn again where a plain remainder would be biased.
    static quint32 secureBatch(quint32 bound);

    // classSize should be one acceptsClassSize() allows; a smaller pool gives short cards
    // rather than reading past its end, and codes that are not valid. The job's batches come
    // from source.
    explicit CardNumberPool(int classSize, BatchSource source = secureBatch);
    // The pool of a job of word cards: the list's answers numbered 1 to their count, in the
    // list's order; each code carries the list's fingerprint.
    explicit CardNumberPool(const WordList &list, BatchSource source = secureBatch);

    // The 25 numbers of the next card, row by row from the top, each row from B to O; *code,
    // when given, learns its code. The cards of a job are numbered 1, 2, 3 and on; after card
    // 999 the pool draws a new batch, one the job has not had, and numbers from 1 again.
    QVector<qint32> NextCard(CardCode *code = nullptr);

    // The pool as the next card's shuffle left it, and that card's code.
    const QVector<qint32> &numbers() const { return m_pool; }
    const CardCode &nextCode() const { return m_next; }
    // How often the whole pool has been shuffled, its making included.
    qint64 shuffles() const { return m_shuffles; }

    // 1 to the code's class size (a word card's: its list's count of answers) shuffled as for
    // its card: Fisher-Yates from 1, 2, 3 ... in
    // order, place i (from 0) taking the number at i + below(count - i) of the code's
    // SplitMix64, whose state starts at the mix of the code's shuffle key. The card is the
    // head; every card ever printed depends on this.
    static QVector<qint32> shuffledFor(const CardCode &code);
    // The 25 numbers of the card with this code, as NextCard gave them.
    static QVector<qint32> cardFor(const CardCode &code);

private:
    CardCode drawCode();

    qint32 m_classSize;
    bool m_words = false;
    quint32 m_listMark = 0;
    BatchSource m_source;
    QSet<quint32> m_batchesUsed;
    CardCode m_next;
    QVector<qint32> m_pool;
    qint64 m_shuffles = 0; // 64-bit: a long batch takes more cards than an int counts
};
