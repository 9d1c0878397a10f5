// SPDX-License-Identifier: GPL-3.0-or-later
// a called number as the caller's voice says it: English words, digits in other languages
#include "caller/spokennumber.h"

#include "support/testenv.h"

#include <QRegularExpression>
#include <QSet>

class TestSpokenNumber : public VantrellTest
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void wordTables_data();
    void wordTables();
    void everyEnglishNumberHasWordsOfItsOwn();
};

void TestSpokenNumber::words_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QLocale>("voice");
    QTest::addColumn<QString>("spoken");
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("one") << 1 << british << "one";
    QTest::newRow("a teen") << 13 << british << "thirteen";
    QTest::newRow("a round ten") << 20 << british << "twenty";
    QTest::newRow("tens and ones joined") << 42 << british << "forty-two";
    QTest::newRow("the highest two-digit") << 99 << british << "ninety-nine";
    QTest::newRow("a round hundred") << 100 << british << "one hundred";
    QTest::newRow("hundreds and ones, British") << 105 << british << "one hundred and five";
    QTest::newRow("hundreds and ones, American") << 105 << american << "one hundred five";
    QTest::newRow("the highest") << 999 << british << "nine hundred and ninety-nine";
    QTest::newRow("hundreds and a teen") << 317 << american << "three hundred seventeen";
    QTest::newRow("German: digits") << 42 << QLocale(QLocale::German, QLocale::Germany) << "42";
    QTest::newRow("French: digits") << 105 << QLocale(QLocale::French, QLocale::France) << "105";
    QTest::newRow("zero: digits") << 0 << british << "0";
    QTest::newRow("beyond the words: digits") << 1000 << british << "1000";
}

void TestSpokenNumber::words()
{
    QFETCH(int, number);
    QFETCH(QLocale, voice);
    QFETCH(QString, spoken);
    QCOMPARE(spokenNumber(number, voice), spoken);
}

void TestSpokenNumber::wordTables_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("spoken"); // one word per number, first up to the last
    QTest::newRow("the ones") << 1 << 1 << "one two three four five six seven eight nine";
    QTest::newRow("the teens")
        << 10 << 1
        << "ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen";
    QTest::newRow("the round tens")
        << 20 << 10 << "twenty thirty forty fifty sixty seventy eighty ninety";
    QTest::newRow("the round hundreds") << 200 << 100
                                        << "two-hundred three-hundred four-hundred five-hundred "
                                           "six-hundred seven-hundred eight-hundred nine-hundred";
}

void TestSpokenNumber::wordTables()
{
    QFETCH(int, first);
    QFETCH(int, step);
    QFETCH(QString, spoken);
    QStringList said;
    const int count = int(spoken.count(QLatin1Char(' '))) + 1;
    for (int i = 0; i < count; ++i)
        said << spokenNumber(first + i * step, QLocale(QLocale::English)).replace(' ', '-');
    QCOMPARE(said.join(' '), spoken);
}

void TestSpokenNumber::everyEnglishNumberHasWordsOfItsOwn()
{
    // A slip in the word tables shows as two numbers said alike, a doubled or stray space or
    // hyphen, or a digit left over.
    const QRegularExpression wellFormed(QStringLiteral("^[a-z]+([ -][a-z]+)*$"));
    QSet<QString> said;
    for (int number = 1; number <= 999; ++number) {
        const QString words = spokenNumber(number, QLocale(QLocale::English));
        QVERIFY2(wellFormed.match(words).hasMatch(), qPrintable(words));
        said.insert(words);
    }
    QCOMPARE(said.size(), 999);
}

VANTRELL_TEST_MAIN(TestSpokenNumber)
#include "tst_spokennumber.moc"
