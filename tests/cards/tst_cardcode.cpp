// SPDX-License-Identifier: GPL-3.0-or-later
// card codes: writing and reading them, the check symbol against every typing error it must
// catch, the card shuffle's generator, and card format 1 pinned for good
#include "support/numberlists.h"
#include "support/testenv.h"

#include "cards/cardcode.h"
#include "cards/cardnumberpool.h"
#include "cards/splitmix64.h"

#include <QMap>
#include <QRegularExpression>

namespace
{

const QString Alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
const QString Digits = QStringLiteral("0123456789");

CardCode code(quint32 batch, qint32 classSize, qint32 number)
{
    CardCode made;
    made.batch = batch;
    made.classSize = classSize;
    made.number = number;
    return made;
}

// A code typed without its dash, from its batch part and number: the check symbol the others
// call for after the batch part.
QString withCheck(const QString &symbols)
{
    return symbols.left(4) + cardCodeCheckSymbol(symbols) + symbols.mid(4);
}

// The place of the check symbol in a code typed without its dash: after the batch part's four.
constexpr int CheckAt = 4;

// A code of that many digits that passes its check, typed without its dash, with the symbols
// wanted at their places (0 to 3 the batch part, 4 the check symbol, then the digits). The
// first symbol chooses the check symbol when that is wanted: its weight takes the check symbol
// through all 32 values.
QString codeWith(int digits, const QMap<int, QChar> &wanted)
{
    QString symbols = QStringLiteral("K7M4") + QStringLiteral("123").left(digits);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (it.key() != CheckAt)
            symbols[it.key() < CheckAt ? it.key() : it.key() - 1] = it.value();
    if (!wanted.contains(CheckAt))
        return withCheck(symbols);
    for (const QChar first : Alphabet) {
        symbols[0] = first;
        if (cardCodeCheckSymbol(symbols) == wanted.value(CheckAt))
            return withCheck(symbols);
    }
    return {};
}

QString problemName(CardCodeReading::Problem problem)
{
    static const char *const Names[] = {"None",       "Empty",      "UnknownCharacter",
                                        "TooShort",   "TooLong",    "WrongCheck",
                                        "NotANumber", "NoSuchCard", "OtherKind"};
    return QLatin1String(Names[problem]);
}

} // namespace

class TestCardCode : public VantrellTest
{
    Q_OBJECT
private slots:
    void splitMix64GivesTheReferenceOutput();
    void boundedDrawIsUnbiased();
    void textHasTheFormatsParts_data();
    void textHasTheFormatsParts();
    void everyPrintableCodeReadsBack();
    void readingForgivesHowItIsTyped_data();
    void readingForgivesHowItIsTyped();
    void refusedCodesSayWhatToLookAt_data();
    void refusedCodesSayWhatToLookAt();
    void checkSymbolCatchesEverySingleErrorAndEverySwap();
    void cardFormat1_data();
    void cardFormat1();
};

void TestCardCode::splitMix64GivesTheReferenceOutput()
{
    // The published outputs of the reference implementation, splitmix64.c.
    SplitMix64 zero(0);
    QCOMPARE(zero.next(), 0xe220a8397b1dcdafU);
    QCOMPARE(zero.next(), 0x6e789e6aa1b965f4U);
    QCOMPARE(zero.next(), 0x06c45d188009454fU);
    SplitMix64 seeded(1234567);
    QCOMPARE(seeded.next(), 6457827717110365317U);
    QCOMPARE(seeded.next(), 3203168211198807973U);
    QCOMPARE(seeded.next(), 9817491932198370423U);
}

void TestCardCode::boundedDrawIsUnbiased()
{
    // Below a bound of three quarters of 2^64, a plain remainder of the output would give the
    // lowest third of the values half the time; drawn without bias it is a third.
    constexpr quint64 bound = 3ULL << 62;
    SplitMix64 random(42);
    int low = 0;
    constexpr int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const quint64 value = random.below(bound);
        QVERIFY(value < bound);
        low += value < bound / 3;
    }
    QVERIFY2(qAbs(double(low) / draws - 1.0 / 3) < 0.02, qPrintable(QString::number(low)));
    // Small bounds, each value in reach and nothing outside.
    for (const quint64 small : {1U, 2U, 7U, 99U}) {
        QVector<int> seen(int(small), 0);
        for (int i = 0; i < 2000; ++i) {
            const quint64 value = random.below(small);
            QVERIFY(value < small);
            ++seen[int(value)];
        }
        QVERIFY(!seen.contains(0));
    }
}

void TestCardCode::textHasTheFormatsParts_data()
{
    QTest::addColumn<quint32>("batch");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("batchText");
    QTest::addColumn<QString>("numberText");
    // 80 × batch + class size - 25, in four symbols of base 32.
    QTest::newRow("first batch, smallest class, card 1") << 0U << 25 << 1 << "0000"
                                                         << "1";
    QTest::newRow("first batch, largest class") << 0U << 99 << 12 << "002A"
                                                << "12";
    QTest::newRow("batch 1, class 42") << 1U << 42 << 240 << "0031"
                                       << "240";
    QTest::newRow("last batch, largest class, last number")
        << CardCode::Batches - 1 << 99 << 999 << "ZZZA"
        << "999";
}

void TestCardCode::textHasTheFormatsParts()
{
    QFETCH(quint32, batch);
    QFETCH(int, classSize);
    QFETCH(int, number);
    QFETCH(QString, batchText);
    QFETCH(QString, numberText);
    const CardCode made = code(batch, classSize, number);
    QVERIFY(made.isValid());
    QCOMPARE(made.batchText(), batchText);
    const QString text = made.text();
    QCOMPARE(text.left(4), batchText);
    QVERIFY(Alphabet.contains(text.at(CheckAt)));
    QCOMPARE(text.mid(5), QLatin1Char('-') + numberText);
    QVERIFY(text.size() <= 9);
}

void TestCardCode::everyPrintableCodeReadsBack()
{
    const QRegularExpression printed(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{5}-[1-9][0-9]{0,2}$"));
    // Every class size and number, in batches from the first to the last.
    for (const quint32 batch : {0U, 1U, 4711U, CardCode::Batches - 1})
        for (qint32 classSize = 25; classSize <= 99; ++classSize)
            for (qint32 number = 1; number <= CardCode::HighestNumber; ++number) {
                const CardCode made = code(batch, classSize, number);
                const QString text = made.text();
                if (!printed.match(text).hasMatch())
                    QFAIL(qPrintable(text));
                const CardCodeReading reading = readCardCode(text);
                if (reading.problem != CardCodeReading::None || reading.code != made)
                    QFAIL(qPrintable(text + QLatin1Char(' ') + reading.message));
            }
    // Outside the ranges there is nothing to print.
    QVERIFY(code(CardCode::Batches, 42, 1).text().isEmpty());
    QVERIFY(code(0, 24, 1).text().isEmpty());
    QVERIFY(code(0, 100, 1).text().isEmpty());
    QVERIFY(code(0, 42, 0).text().isEmpty());
    QVERIFY(code(0, 42, 1000).text().isEmpty());
}

void TestCardCode::readingForgivesHowItIsTyped_data()
{
    const CardCode card = code(4711, 42, 120);
    const QString text = card.text();
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("printed");
    QTest::newRow("as printed") << text << text;
    QTest::newRow("lower case") << text.toLower() << text;
    QTest::newRow("no dash") << QString(text).remove(QLatin1Char('-')) << text;
    QTest::newRow("spaces and dashes anywhere, around it too")
        << QStringLiteral("  ") + text.left(2) + QStringLiteral(" -") + text.mid(2) + "  " << text;
    QTest::newRow("an en dash") << QString(text).replace(QLatin1Char('-'), QChar(0x2013)) << text;
    const QString twoDigits = code(4711, 42, 12).text();
    QTest::newRow("a leading zero in the number")
        << twoDigits.left(6) + QLatin1Char('0') + twoDigits.mid(6) << twoDigits;

    // A code with 0 and 1 in it, typed with O, I and L.
    for (quint32 batch = 0;; ++batch) {
        const QString withBoth = code(batch, 25, 10).text();
        if (withBoth.left(4).contains(QLatin1Char('0')) &&
            withBoth.left(4).contains(QLatin1Char('1'))) {
            QString typed = withBoth;
            typed.replace(QLatin1Char('0'), QLatin1Char('O'));
            QTest::newRow("O for 0, I for 1")
                << QString(typed).replace(QLatin1Char('1'), "I") << withBoth;
            QTest::newRow("o for 0, l for 1")
                << QString(typed).replace(QLatin1Char('1'), "l").toLower() << withBoth;
            QTest::newRow("L for 1") << QString(typed).replace(QLatin1Char('1'), "L") << withBoth;
            break;
        }
    }
}

void TestCardCode::readingForgivesHowItIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, printed);
    const CardCodeReading reading = readCardCode(typed);
    QCOMPARE(problemName(reading.problem), problemName(CardCodeReading::None));
    QVERIFY(reading.message.isEmpty());
    QVERIFY(reading.code);
    QCOMPARE(reading.code->text(), printed);
}

void TestCardCode::refusedCodesSayWhatToLookAt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("named"); // what the message must say

    const QString valid = code(4711, 42, 120).text();
    QTest::newRow("nothing") << QString() << int(CardCodeReading::Empty) << "such as K7M4X-12";
    QTest::newRow("spaces and a dash") << " - " << int(CardCodeReading::Empty) << "top right";
    QTest::newRow("a U") << QString(valid).replace(1, 1, QLatin1Char('U'))
                         << int(CardCodeReading::UnknownCharacter) << "\"U\"";
    QTest::newRow("a plus sign") << valid + "+" << int(CardCodeReading::UnknownCharacter)
                                 << "\"+\"";
    const QString rocket = QString::fromUtf8("\xf0\x9f\x9a\x80");
    QTest::newRow("a character beyond the first 65536, named whole")
        << valid.left(2) + rocket + valid.mid(2) << int(CardCodeReading::UnknownCharacter)
        << "\"" + rocket + "\"";
    QTest::newRow("a character left out")
        << QStringLiteral("K7M4X-") << int(CardCodeReading::TooShort) << "left out";
    QTest::newRow("a character typed twice")
        << valid.left(3) + valid.mid(2) << int(CardCodeReading::TooLong) << "typed twice";
    QTest::newRow("wrong check symbol")
        << QString(valid).replace(CheckAt, 1, valid.at(CheckAt) == QLatin1Char('Z') ? "Y" : "Z")
        << int(CardCodeReading::WrongCheck) << "does not check out";
    QTest::newRow("letters where the number goes")
        << withCheck(valid.left(4) + "A1") << int(CardCodeReading::NotANumber) << "in digits";
    QTest::newRow("card number 0")
        << withCheck(valid.left(4) + "000") << int(CardCodeReading::NoSuchCard) << "no card";
    // ZZZZ: 80 × 13107 + 15, a batch beyond the last.
    QTest::newRow("batch beyond the last")
        << withCheck(QStringLiteral("ZZZZ1")) << int(CardCodeReading::NoSuchCard) << "no card";
    // 002B: kind 75, kept for cards of other kinds.
    QTest::newRow("a kind of card not made")
        << withCheck(QStringLiteral("002B12")) << int(CardCodeReading::OtherKind) << "kind of card";
}

void TestCardCode::refusedCodesSayWhatToLookAt()
{
    QFETCH(QString, typed);
    QFETCH(int, problem);
    QFETCH(QString, named);
    const CardCodeReading reading = readCardCode(typed);
    QCOMPARE(problemName(reading.problem), problemName(CardCodeReading::Problem(problem)));
    QVERIFY(!reading.code);
    QVERIFY2(reading.message.contains(named), qPrintable(reading.message));
    if (problem != CardCodeReading::Empty)
        QVERIFY2(reading.message.contains(typed.trimmed()), qPrintable(reading.message));
}

void TestCardCode::checkSymbolCatchesEverySingleErrorAndEverySwap()
{
    // Every length of code, every place, every symbol the place may hold: with one symbol
    // replaced by any other of the alphabet, and with two neighbours swapped (across the dash
    // too), the code is refused for its check symbol.
    const auto placeHolds = [](int place) { return place <= CheckAt ? Alphabet : Digits; };
    const auto passesCheck = [](const QString &typed) {
        const CardCodeReading::Problem problem = readCardCode(typed).problem;
        return problem == CardCodeReading::None || problem > CardCodeReading::WrongCheck;
    };
    const auto refusedForCheck = [](const QString &typed) {
        return readCardCode(typed).problem == CardCodeReading::WrongCheck;
    };
    int singles = 0;
    int swaps = 0;
    for (int digits = 1; digits <= 3; ++digits) {
        const int places = 5 + digits;
        for (int place = 0; place < places; ++place)
            for (const QChar original : placeHolds(place)) {
                const QString valid = codeWith(digits, {{place, original}});
                QCOMPARE(valid.at(place), original);
                QVERIFY2(passesCheck(valid), qPrintable(valid));
                for (const QChar other : Alphabet) {
                    if (other == original)
                        continue;
                    QString wrong = valid;
                    wrong[place] = other;
                    ++singles;
                    if (!refusedForCheck(wrong))
                        QFAIL(qPrintable(valid + " read as " + wrong));
                }
                if (place + 1 == places)
                    continue;
                for (const QChar next : placeHolds(place + 1)) {
                    if (next == original)
                        continue;
                    QString swapped = codeWith(digits, {{place, original}, {place + 1, next}});
                    QVERIFY2(passesCheck(swapped), qPrintable(swapped));
                    std::swap(swapped[place], swapped[place + 1]);
                    ++swaps;
                    if (!refusedForCheck(swapped))
                        QFAIL(qPrintable("swapped to " + swapped));
                }
            }
    }
    // Each length's places with the symbols they hold, each against 31 others: 4 + 1 places of
    // 32 and the digits' places of 10. Each pair of neighbours, every two different symbols:
    // four of 32 by 32 up to the check symbol, the check symbol and the first digit 32 by 10,
    // the digits 10 by 10.
    QCOMPARE(singles, 31 * (3 * 5 * 32 + (1 + 2 + 3) * 10));
    QCOMPARE(swaps, 3 * (4 * 32 * 31 + (32 * 10 - 10)) + (0 + 1 + 2) * 10 * 9);
}

void TestCardCode::cardFormat1_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<quint32>("batch");
    QTest::addColumn<int>("classSize");
    QTest::addColumn<int>("number");
    QTest::addColumn<QVector<qint32>>("numbers");
    // Cards as they are printed, for good: a change that fails a row makes printed cards
    // unreadable. (The rows agree with a separate implementation of what cards/cardcode.h and
    // CardNumberPool::shuffledFor describe.)
    QTest::newRow("00002-1") << "00002-1" << 0U << 25 << 1
                             << QVector<qint32>{11, 6,  24, 8, 10, 22, 23, 19, 12, 25, 1,  15, 9,
                                                21, 20, 18, 4, 5,  14, 2,  3,  7,  17, 13, 16};
    QTest::newRow("00004-2") << "00004-2" << 0U << 25 << 2
                             << QVector<qint32>{2,  23, 22, 3,  5, 10, 19, 20, 8, 25, 1, 17, 16,
                                                21, 24, 11, 15, 7, 18, 12, 13, 4, 9,  6, 14};
    QTest::newRow("00J12-1") << "00J12-1" << 7U << 42 << 1
                             << QVector<qint32>{5,  7, 18, 42, 4,  21, 14, 26, 23, 40, 35, 29, 9,
                                                17, 8, 31, 27, 30, 37, 32, 13, 39, 10, 16, 11};
    QTest::newRow("BG213-12") << "BG213-12" << 4711U << 42 << 12
                              << QVector<qint32>{11, 19, 42, 28, 9,  33, 2, 14, 34, 7,  32, 24, 25,
                                                 21, 12, 26, 6,  31, 35, 4, 36, 10, 23, 8,  1};
    QTest::newRow("BG213-240") << "BG213-240" << 4711U << 42 << 240
                               << QVector<qint32>{10, 39, 36, 1, 32, 13, 27, 8,  22, 12, 11, 6, 29,
                                                  40, 34, 38, 7, 2,  19, 35, 16, 9,  14, 41, 25};
    QTest::newRow("KZYK6-999") << "KZYK6-999" << 8191U << 60 << 999
                               << QVector<qint32>{23, 7,  25, 34, 30, 49, 60, 31, 29, 22, 28, 54, 1,
                                                  26, 47, 39, 40, 35, 36, 9,  11, 20, 14, 13, 48};
    QTest::newRow("ZZZAJ-1") << "ZZZAJ-1" << 13106U << 99 << 1
                             << QVector<qint32>{29, 1, 89, 42, 45, 94, 39, 28, 98, 41, 58, 95, 15,
                                                43, 3, 86, 6,  16, 73, 92, 56, 38, 85, 68, 91};
    QTest::newRow("Y4GT7-500") << "Y4GT7-500" << 12345U << 99 << 500
                               << QVector<qint32>{1,  91, 39, 38, 12, 5,  50, 17, 16,
                                                  32, 98, 24, 31, 70, 63, 22, 73, 27,
                                                  52, 89, 83, 58, 92, 60, 13};
    QTest::newRow("4YBAA-98") << "4YBAA-98" << 2026U << 99 << 98
                              << QVector<qint32>{98, 95, 81, 49, 15, 32, 24, 56, 92, 65, 69, 46, 51,
                                                 45, 43, 78, 44, 74, 94, 34, 22, 82, 3,  18, 99};
}

void TestCardCode::cardFormat1()
{
    QFETCH(QString, code);
    QFETCH(quint32, batch);
    QFETCH(int, classSize);
    QFETCH(int, number);
    QFETCH(QVector<qint32>, numbers);
    const CardCodeReading reading = readCardCode(code);
    QVERIFY2(reading.code, qPrintable(reading.message));
    QCOMPARE(reading.code->batch, batch);
    QCOMPARE(reading.code->classSize, classSize);
    QCOMPARE(reading.code->number, number);
    QCOMPARE(reading.code->text(), code);
    QCOMPARE(CardNumberPool::cardFor(*reading.code), numbers);
}

VANTRELL_TEST_MAIN(TestCardCode)
#include "tst_cardcode.moc"
