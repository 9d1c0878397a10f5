// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool: permutation of 1..class size, each card the head of a fresh shuffle
#include "support/numberlists.h"
#include "support/testenv.h"

#include "cards/cardnumberpool.h"

#include <QSet>

class TestCardNumberPool : public VantrellTest
{
    Q_OBJECT
private slots:
    void madePoolIsShuffledPermutation_data();
    void madePoolIsShuffledPermutation();
    void cardsAreDistinctNumbersOfThePool_data();
    void cardsAreDistinctNumbersOfThePool();
    void cardIsHeadOfPoolThenWholePoolReshuffles();
    void smallestClassGivesEveryNumberOnEveryCard();
    void columnsHaveNoRanges();
    void shortPoolNeverReadsPastItsEnd();
};

void TestCardNumberPool::madePoolIsShuffledPermutation_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("smallest class") << 25;
    QTest::newRow("default class") << 42;
    QTest::newRow("largest class") << 99;
}

void TestCardNumberPool::madePoolIsShuffledPermutation()
{
    QFETCH(int, classSize);
    const CardNumberPool pool(classSize);
    QCOMPARE(sorted(pool.numbers()), oneTo(classSize));
    QCOMPARE(pool.shuffles(), 1);
}

void TestCardNumberPool::cardsAreDistinctNumbersOfThePool_data()
{
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("cards");
    QTest::newRow("smallest class, one sheet") << 25 << 4;
    QTest::newRow("default class, 60 sheets") << 42 << 240;
    QTest::newRow("largest class, 60 sheets") << 99 << 240;
}

void TestCardNumberPool::cardsAreDistinctNumbersOfThePool()
{
    QFETCH(int, classSize);
    QFETCH(int, cards);
    CardNumberPool pool(classSize);
    for (int i = 0; i < cards; ++i) {
        const QVector<qint32> card = pool.NextCard();
        QCOMPARE(card.size(), CardNumberPool::CardCells);
        const QSet<qint32> distinct(card.cbegin(), card.cend());
        QCOMPARE(distinct.size(), CardNumberPool::CardCells);
        for (qint32 number : card)
            QVERIFY2(number >= 1 && number <= classSize, qPrintable(QString::number(number)));
        // Still a permutation of the same size after every card.
        QCOMPARE(sorted(pool.numbers()), oneTo(classSize));
    }
    QCOMPARE(pool.shuffles(), 1 + cards);
}

void TestCardNumberPool::cardIsHeadOfPoolThenWholePoolReshuffles()
{
    CardNumberPool pool(99);
    QSet<qint32> seenOnCards;
    for (int i = 0; i < 100; ++i) {
        const QVector<qint32> head = pool.numbers().mid(0, CardNumberPool::CardCells);
        QCOMPARE(pool.NextCard(), head);
        seenOnCards.unite(QSet<qint32>(head.cbegin(), head.cend()));
    }
    // Were only the first 25 places shuffled, the other 74 numbers would never reach a card.
    QCOMPARE(seenOnCards.size(), 99);
}

void TestCardNumberPool::smallestClassGivesEveryNumberOnEveryCard()
{
    CardNumberPool pool(25);
    const QVector<qint32> first = pool.NextCard();
    const QVector<qint32> second = pool.NextCard();
    QCOMPARE(sorted(first), oneTo(25));
    QCOMPARE(sorted(second), oneTo(25));
    // Same numbers, fresh arrangement (two equal shuffles of 25 would be a 1 in 25! event).
    QVERIFY(first != second);
}

void TestCardNumberPool::columnsHaveNoRanges()
{
    CardNumberPool pool(99);
    bool highUnderB = false;
    bool lowUnderO = false;
    for (int i = 0; i < 400 && !(highUnderB && lowUnderO); ++i) {
        const QVector<qint32> card = pool.NextCard();
        for (int row = 0; row < 5; ++row) {
            highUnderB = highUnderB || card[row * 5] > 75;
            lowUnderO = lowUnderO || card[row * 5 + 4] < 16;
        }
    }
    QVERIFY(highUnderB);
    QVERIFY(lowUnderO);
}

void TestCardNumberPool::shortPoolNeverReadsPastItsEnd()
{
    // The print job refuses such class sizes; the pool itself must still not overrun.
    QVERIFY(!CardNumberPool::acceptsClassSize(24));
    QVERIFY(!CardNumberPool::acceptsClassSize(100));
    QVERIFY(CardNumberPool::acceptsClassSize(25));
    QVERIFY(CardNumberPool::acceptsClassSize(99));
    CardNumberPool pool(10);
    QCOMPARE(sorted(pool.NextCard()), oneTo(10));
    CardNumberPool empty(-3);
    QVERIFY(empty.NextCard().isEmpty());
}

VANTRELL_TEST_MAIN(TestCardNumberPool)
#include "tst_cardnumberpool.moc"
