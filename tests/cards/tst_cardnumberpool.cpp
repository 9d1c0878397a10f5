// SPDX-License-Identifier: GPL-3.0-or-later
// the card number pool: permutation of 1..class size, each card the head of a fresh shuffle, the
// codes of a job's cards and the cards rebuilt from them
#include "support/numberlists.h"
#include "support/testenv.h"

#include "cards/cardnumberpool.h"

#include <QSet>
#include <algorithm>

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
    void cardsAreNumberedThroughTheJob_data();
    void cardsAreNumberedThroughTheJob();
    void jobPastTheHighestNumberDrawsABatchItHasNotHad();
    void everyCardIsRebuiltFromItsCode_data();
    void everyCardIsRebuiltFromItsCode();
    void everyNumberStandsInEveryPlaceAsOftenAsAnother();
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

void TestCardNumberPool::cardsAreNumberedThroughTheJob_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("smallest class") << 25;
    QTest::newRow("largest class") << 99;
}

void TestCardNumberPool::cardsAreNumberedThroughTheJob()
{
    QFETCH(int, classSize);
    CardNumberPool pool(classSize);
    const CardCode first = pool.nextCode();
    QVERIFY(first.isValid());
    QSet<QString> texts;
    for (int number = 1; number <= 240; ++number) {
        const CardCode next = pool.nextCode();
        CardCode given;
        pool.NextCard(&given);
        QCOMPARE(given, next);
        QCOMPARE(given.batch, first.batch);
        QCOMPARE(given.classSize, classSize);
        QCOMPARE(given.number, number);
        texts.insert(given.text());
    }
    QCOMPARE(texts.size(), 240);
}

void TestCardNumberPool::jobPastTheHighestNumberDrawsABatchItHasNotHad()
{
    // A source that gives the job's first batch again when the second is drawn: asked once
    // more, it gives another.
    QVector<quint32> asked;
    QVector<quint32> batches{17, 17, 17, 4242};
    CardNumberPool pool(42, [&](quint32 bound) {
        asked << bound;
        return batches.takeFirst();
    });
    QCOMPARE(asked, QVector<quint32>{CardCode::Batches});
    CardCode code;
    for (int card = 1; card <= 999; ++card) {
        pool.NextCard(&code);
        QCOMPARE(code.batch, 17U);
        QCOMPARE(code.number, card);
    }
    // Drawn with the 999th card, for the next one: the pool holds the next card's shuffle.
    QCOMPARE(asked.size(), 4);
    QVERIFY(batches.isEmpty());
    pool.NextCard(&code);
    QCOMPARE(code.batch, 4242U);
    QCOMPARE(code.number, 1);
    QCOMPARE(code.classSize, 42);
}

void TestCardNumberPool::everyCardIsRebuiltFromItsCode_data()
{
    QTest::addColumn<int>("classSize");
    QTest::newRow("smallest class") << 25;
    QTest::newRow("default class") << 42;
    QTest::newRow("largest class") << 99;
}

void TestCardNumberPool::everyCardIsRebuiltFromItsCode()
{
    QFETCH(int, classSize);
    CardNumberPool pool(classSize);
    for (int i = 0; i < 240; ++i) {
        QCOMPARE(pool.numbers(), CardNumberPool::shuffledFor(pool.nextCode()));
        CardCode code;
        const QVector<qint32> card = pool.NextCard(&code);
        const CardCodeReading reading = readCardCode(code.text());
        QVERIFY2(reading.code, qPrintable(reading.message));
        QCOMPARE(CardNumberPool::cardFor(*reading.code), card);
    }
}

void TestCardNumberPool::everyNumberStandsInEveryPlaceAsOftenAsAnother()
{
    // 25 000 cards of a class of 25 from batches one after another: each number in each of the
    // 25 places about a thousand times. Drawn uniformly, the chi-square statistic over the 625
    // counts has 600 degrees of freedom (mean 600, standard deviation 35); a shuffle that never
    // left a number where it started, or favoured low places, would be far off.
    QVector<int> counts(25 * 25, 0);
    CardCode code;
    code.classSize = 25;
    for (quint32 batch = 0; batch < 25; ++batch)
        for (qint32 number = 1; number <= 1000; ++number) {
            code.batch = batch;
            code.number = number;
            const QVector<qint32> card = CardNumberPool::cardFor(code);
            for (int place = 0; place < 25; ++place)
                ++counts[(card[place] - 1) * 25 + place];
        }
    const double expected = 25000.0 / 25;
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 600 + 6 * 35, qPrintable(QString::number(chiSquare)));
    QVERIFY2(*std::min_element(counts.cbegin(), counts.cend()) > expected / 2,
             qPrintable(QString::number(*std::min_element(counts.cbegin(), counts.cend()))));
}

VANTRELL_TEST_MAIN(TestCardNumberPool)
#include "tst_cardnumberpool.moc"
