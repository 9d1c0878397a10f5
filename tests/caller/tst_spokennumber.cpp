// SPDX-License-Identifier: GPL-3.0-or-later
// a called number as the caller's voice says it: English and German words, digits in other
// languages
#include "caller/spokennumber.h"

#include "support/testenv.h"

#include <QRegularExpression>
#include <QSet>

// Checks spokenNumber() from three sides: chosen numbers against their exact wording, runs of
// neighbouring numbers against the word tables, and the whole range 1 to 999 for its form and for
// repeats. Qt Test pairs a slot with the _data() slot of the same name and runs it once per row,
// so the column names and types set up there must match what the slot fetches. The tests keep no
// state between them; a number and a QLocale go in, and the returned text is all that is judged.
class TestSpokenNumber : public VantrellTest
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void wordTables_data();
    void wordTables();
    void everyNumberHasWordsOfItsOwn_data();
    void everyNumberHasWordsOfItsOwn();
};

// The rows stand where the wording turns: a teen, a round ten, a joined ten, a hundred with and
// without a rest, and both edges of the worded range. 999 is still words, while 0 and 1000 come
// back as digits.
void TestSpokenNumber::words_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QLocale>("voice");
    QTest::addColumn<QString>("spoken");
    // The two differ in their country alone, so 105 as "one hundred and five" here and "one
    // hundred five" there proves that the country counts and not just the language.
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
    const QLocale german(QLocale::German, QLocale::Germany);
    // Set beside german for the same number 31, where the ß becomes ss and nothing else changes.
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    QTest::newRow("German one, called alone") << 1 << german << "eins";
    QTest::newRow("German eleven and twelve") << 12 << german << "zwölf";
    QTest::newRow("German teen") << 17 << german << "siebzehn";
    QTest::newRow("German round ten") << 60 << german << "sechzig";
    QTest::newRow("German ones before tens") << 42 << german << "zweiundvierzig";
    QTest::newRow("German one before tens: ein") << 21 << german << "einundzwanzig";
    QTest::newRow("German thirty with ß") << 31 << german << "einunddreißig";
    QTest::newRow("Swiss thirty without ß") << 31 << swiss << "einunddreissig";
    QTest::newRow("Austrian: German words")
        << 99 << QLocale(QLocale::German, QLocale::Austria) << "neunundneunzig";
    QTest::newRow("German round hundred") << 100 << german << "hundert";
    // At the end of the number the one is "eins", but before the tens it is "ein": 101 gives
    // "hunderteins", 121 gives "hunderteinundzwanzig".
    QTest::newRow("German hundred and one: eins last") << 101 << german << "hunderteins";
    QTest::newRow("German hundred and five") << 105 << german << "hundertfünf";
    QTest::newRow("German hundred and a teen") << 113 << german << "hundertdreizehn";
    QTest::newRow("German hundreds, ones and tens") << 121 << german << "hunderteinundzwanzig";
    QTest::newRow("German round hundreds") << 300 << german << "dreihundert";
    QTest::newRow("German highest") << 999 << german << "neunhundertneunundneunzig";
    QTest::newRow("German zero: digits") << 0 << german << "0";
    QTest::newRow("German beyond the words: digits") << 1000 << german << "1000";
    QTest::newRow("French: digits") << 105 << QLocale(QLocale::French, QLocale::France) << "105";
    QTest::newRow("no language: digits") << 42 << QLocale::c() << "42";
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

// A row is a run of numbers with a fixed step, and its length comes from the words listed. "the
// round tens" starts at 20, goes up by 10 and lists eight words, so it covers 20 to 90.
void TestSpokenNumber::wordTables_data()
{
    QTest::addColumn<QLocale>("voice");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("spoken"); // one word per number, first up to the last
    // No country is named, so Qt fills one in. The English rows hold no number with an "and" in
    // it, so the British and American forms agree here; the German round tens do expect "dreißig"
    // with its ß.
    const QLocale english(QLocale::English);
    const QLocale german(QLocale::German);
    QTest::newRow("the ones") << english << 1 << 1
                              << "one two three four five six seven eight nine";
    QTest::newRow("the teens")
        << english << 10 << 1
        << "ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen";
    QTest::newRow("the round tens")
        << english << 20 << 10 << "twenty thirty forty fifty sixty seventy eighty ninety";
    // The hyphens stand for the spaces inside one number, because a space in this text parts two
    // numbers.
    QTest::newRow("the round hundreds") << english << 200 << 100
                                        << "two-hundred three-hundred four-hundred five-hundred "
                                           "six-hundred seven-hundred eight-hundred nine-hundred";
    QTest::newRow("German ones") << german << 1 << 1
                                 << "eins zwei drei vier fünf sechs sieben acht neun";
    QTest::newRow("German teens")
        << german << 10 << 1
        << "zehn elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn";
    QTest::newRow("German round tens")
        << german << 20 << 10 << "zwanzig dreißig vierzig fünfzig sechzig siebzig achtzig neunzig";
    QTest::newRow("German ones before a ten")
        << german << 51 << 1
        << "einundfünfzig zweiundfünfzig dreiundfünfzig vierundfünfzig fünfundfünfzig "
           "sechsundfünfzig siebenundfünfzig achtundfünfzig neunundfünfzig";
    QTest::newRow("German round hundreds")
        << german << 100 << 100
        << "hundert zweihundert dreihundert vierhundert fünfhundert sechshundert "
           "siebenhundert achthundert neunhundert";
}

void TestSpokenNumber::wordTables()
{
    QFETCH(QLocale, voice);
    QFETCH(int, first);
    QFETCH(int, step);
    QFETCH(QString, spoken);
    QStringList said;
    // One more than the spaces between the words: the ones have eight spaces, so nine numbers are
    // asked for, 1 to 9. A doubled space in a row would ask for one number too many and fail the
    // comparison.
    const int count = int(spoken.count(QLatin1Char(' '))) + 1;
    // The spaces within a number become hyphens before joining, so 200, said as "two hundred",
    // stays a single entry, "two-hundred".
    for (int i = 0; i < count; ++i)
        said << spokenNumber(first + i * step, voice).replace(' ', '-');
    QCOMPARE(said.join(' '), spoken);
}

void TestSpokenNumber::everyNumberHasWordsOfItsOwn_data()
{
    QTest::addColumn<QLocale>("voice");
    QTest::addColumn<QString>("form"); // what every number's words look like
    // Lower-case words parted by exactly one space or hyphen. The German patterns allow no parting
    // at all, and the Swiss one also leaves out ß, so one "dreißig" would fail it.
    QTest::newRow("English") << QLocale(QLocale::English) << "^[a-z]+([ -][a-z]+)*$";
    QTest::newRow("German") << QLocale(QLocale::German) << "^[a-zäöüß]+$";
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland)
                                  << "^[a-zäöü]+$";
}

void TestSpokenNumber::everyNumberHasWordsOfItsOwn()
{
    QFETCH(QLocale, voice);
    QFETCH(QString, form);
    // A slip in the word tables shows as two numbers said alike, a doubled or stray space or
    // hyphen, or a digit left over.
    const QRegularExpression wellFormed(form);
    QSet<QString> said;
    // The bounds are those of the worded range; 0 or 1000 would come back as digits and fail the
    // pattern.
    for (int number = 1; number <= 999; ++number) {
        const QString words = spokenNumber(number, voice);
        // The words themselves are the failure message, as the row name tells only the language.
        QVERIFY2(wellFormed.match(words).hasMatch(), qPrintable(words));
        said.insert(words);
    }
    // A set keeps equal texts once, so a single pair of numbers said alike would leave 998.
    QCOMPARE(said.size(), 999);
}

VANTRELL_TEST_MAIN(TestSpokenNumber)
#include "tst_spokennumber.moc"
