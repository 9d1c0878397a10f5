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

// The same for a word card's code: the check symbol after the list's two symbols.
QString withWordCheck(const QString &symbols)
{
    return symbols.left(6) + cardCodeCheckSymbol(symbols) + symbols.mid(6);
}

// The place of the check symbol in a code typed without its dash: after the batch part's four,
// and on a word card after its list's two symbols too.
constexpr int CheckAt = 4;
constexpr int WordCheckAt = 6;

// The kind a code's batch part names, as cards/cardcode.h describes it.
int kindOf(const QString &typed)
{
    int value = 0;
    for (int i = 0; i < 4; ++i)
        value = value * 32 + int(Alphabet.indexOf(typed.at(i).toUpper()));
    return value % 80;
}

// A valid code of that many digits, typed without its dash, with the symbols wanted at their
// places (0 to 3 the batch part; then the check symbol and the digits, or for a word card its
// list's two symbols, the check symbol and the digits); empty when no code of that kind has
// them. The batch part's other symbols are chosen to make it one of the kind, and where the
// check symbol is wanted, a symbol it does not weigh alike with: the first for numbers cards,
// and a word card's first list symbol not wanted.
QString codeWith(int digits, const QMap<int, QChar> &wanted, bool words = false)
{
    const int checkAt = words ? WordCheckAt : CheckAt;
    const QString start = (words ? QStringLiteral("K7MBFP") : QStringLiteral("K7M4")) +
                          QStringLiteral("123").left(digits);
    QString symbols = start;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (it.key() != checkAt)
            symbols[it.key() < checkAt ? it.key() : it.key() - 1] = it.value();
    // The free places: batch symbols that set the kind, and one that sets the check symbol.
    QVector<int> kindPlaces;
    for (int place : {2, 1, 0, 3})
        if (!wanted.contains(place))
            kindPlaces << place;
    int lever = -1;
    if (wanted.contains(checkAt)) {
        for (int place : words ? QVector<int>{4, 5} : QVector<int>{0, 1, 2, 3})
            if (!wanted.contains(place)) {
                lever = place;
                break;
            }
        kindPlaces.removeAll(lever);
    }
    while (kindPlaces.size() < 2)
        kindPlaces << -1;
    // Passing the check is what counts: a number 0 is still one the check symbol covers.
    const auto fits = [&](const QString &code) {
        const CardCodeReading::Problem problem = readCardCode(code).problem;
        if (problem != CardCodeReading::None && problem <= CardCodeReading::WrongCheck)
            return false;
        if ((kindOf(code) == 75) != words || kindOf(code) > 75)
            return false;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            if (code.at(it.key()) != it.value())
                return false;
        return true;
    };
    for (int a = 0; a < (kindPlaces[0] < 0 ? 1 : 32); ++a)
        for (int b = 0; b < (kindPlaces[1] < 0 ? 1 : 32); ++b)
            for (int c = 0; c < (lever < 0 ? 1 : 32); ++c) {
                QString tried = symbols;
                if (kindPlaces[0] >= 0)
                    tried[kindPlaces[0]] = Alphabet.at(a);
                if (kindPlaces[1] >= 0)
                    tried[kindPlaces[1]] = Alphabet.at(b);
                if (lever >= 0)
                    tried[lever] = Alphabet.at(c);
                const QChar check = lever >= 0 ? wanted.value(checkAt) : cardCodeCheckSymbol(tried);
                if (check.isNull())
                    continue;
                const QString code = tried.left(checkAt) + check + tried.mid(checkAt);
                if (fits(code))
                    return code;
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
    void wordCardCodesCarryTheirList_data();
    void wordCardCodesCarryTheirList();
    void everyPrintableWordCardCodeReadsBack();
    void readingForgivesHowItIsTyped_data();
    void readingForgivesHowItIsTyped();
    void refusedCodesSayWhatToLookAt_data();
    void refusedCodesSayWhatToLookAt();
    void checkSymbolCatchesEverySingleErrorAndEverySwap();
    void cardFormat1_data();
    void cardFormat1();
    void wordCardFormat1_data();
    void wordCardFormat1();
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

void TestCardCode::wordCardCodesCarryTheirList_data()
{
    QTest::addColumn<quint32>("batch");
    QTest::addColumn<quint32>("listMark");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("before"); // the symbols before the check symbol
    // 80 × batch + 75 in four symbols, then the fingerprint's high and low five bits.
    QTest::newRow("first batch, fingerprint 0, card 1") << 0U << 0U << 1 << "002B00";
    QTest::newRow("batch 7, fingerprint 513") << 7U << 513U << 2
                                              << "00KV"
                                                 "G1";
    QTest::newRow("the highest fingerprint, three digits") << 4711U << 1023U << 240 << "BG3VZZ";
    QTest::newRow("last batch") << CardCode::Batches - 1 << 300U << 999 << "ZZZB9C";
}

void TestCardCode::wordCardCodesCarryTheirList()
{
    QFETCH(quint32, batch);
    QFETCH(quint32, listMark);
    QFETCH(int, number);
    QFETCH(QString, before);
    const CardCode made = CardCode::wordCard(batch, number, listMark);
    QVERIFY(made.isValid());
    const QString text = made.text();
    QCOMPARE(text.left(6), before);
    QVERIFY(Alphabet.contains(text.at(WordCheckAt)));
    QCOMPARE(text.mid(7), QLatin1Char('-') + QString::number(number));
    QVERIFY(text.size() <= 11);
    // Read back: a word card of that list, its count of answers left to the list it meets.
    const CardCodeReading reading = readCardCode(text);
    QVERIFY2(reading.code, qPrintable(reading.message));
    QVERIFY(reading.code->words);
    QCOMPARE(reading.code->listMark, listMark);
    QCOMPARE(reading.code->classSize, 0);
    QCOMPARE(*reading.code, made);
    // The answers' count takes no part in the code, and a numbers card's differs.
    CardCode counted = made;
    counted.classSize = 40;
    QCOMPARE(counted.text(), text);
    const CardCode numbersCard{batch, 40, number};
    QVERIFY(counted.shuffleKey() != numbersCard.shuffleKey());
    QVERIFY(numbersCard.text() != text);
}

void TestCardCode::everyPrintableWordCardCodeReadsBack()
{
    const QRegularExpression printed(
        QStringLiteral("^[0-9A-HJKMNP-TV-Z]{3}[BV][0-9A-HJKMNP-TV-Z]{3}-[1-9][0-9]{0,2}$"));
    for (const quint32 batch : {0U, 1U, 4711U, CardCode::Batches - 1})
        for (const quint32 mark : {0U, 1U, 31U, 32U, 677U, 1023U})
            for (qint32 number = 1; number <= CardCode::HighestNumber; ++number) {
                const CardCode made = CardCode::wordCard(batch, number, mark);
                const QString text = made.text();
                if (!printed.match(text).hasMatch())
                    QFAIL(qPrintable(text));
                const CardCodeReading reading = readCardCode(text);
                if (reading.problem != CardCodeReading::None || reading.code != made)
                    QFAIL(qPrintable(text + QLatin1Char(' ') + reading.message));
                // A leading zero in its number too.
                const QString zero = text.left(8) + QLatin1Char('0') + text.mid(8);
                if (number < 100 && readCardCode(zero).code != made)
                    QFAIL(qPrintable(zero));
            }
    // Outside the ranges there is nothing to print.
    QVERIFY(CardCode::wordCard(CardCode::Batches, 1, 0).text().isEmpty());
    QVERIFY(CardCode::wordCard(0, 1, CardCode::ListMarks).text().isEmpty());
    QVERIFY(CardCode::wordCard(0, 0, 5).text().isEmpty());
    QVERIFY(CardCode::wordCard(0, 1000, 5).text().isEmpty());
    QVERIFY(CardCode::wordCard(0, 1, 5, 24).text().isEmpty());
    QVERIFY(CardCode::wordCard(0, 1, 5, 1000).text().isEmpty());
    QVERIFY(!CardCode::wordCard(0, 1, 5, 999).text().isEmpty());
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
    // 002C: kind 76, kept for cards of other kinds.
    QTest::newRow("a kind of card not made")
        << withCheck(QStringLiteral("002C12")) << int(CardCodeReading::OtherKind) << "kind of card";
    // 002B: kind 75, a word card, whose code has two more symbols before its check symbol.
    const QString word = CardCode::wordCard(4711, 120, 677).text();
    QTest::newRow("a word card's code with a character left out")
        << word.left(5) + word.mid(6) << int(CardCodeReading::WrongCheck) << "does not check out";
    // A numbers card's length that passes the check, with a word card's batch part.
    QString numbersLength;
    for (const QChar check : Alphabet)
        if (readCardCode(QStringLiteral("002B") + check + "12").problem !=
            CardCodeReading::WrongCheck)
            numbersLength = QStringLiteral("002B") + check + "12";
    QTest::newRow("a word card's code of a numbers card's length")
        << numbersLength << int(CardCodeReading::TooShort) << "too short for a word card's code";
    QTest::newRow("a word card's code with a digit typed twice")
        << word + QLatin1Char('0') << int(CardCodeReading::TooLong)
        << "too long for a word card's code";
    QTest::newRow("a word card's code with a wrong check symbol")
        << QString(word).replace(WordCheckAt, 1,
                                 word.at(WordCheckAt) == QLatin1Char('Z') ? "Y" : "Z")
        << int(CardCodeReading::WrongCheck) << "does not check out";
    QTest::newRow("letters where a word card's number goes")
        << withWordCheck(QStringLiteral("002B00A1")) << int(CardCodeReading::NotANumber)
        << "in digits";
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
    // Every kind and length of code, every place, every symbol the place may hold: with one
    // symbol replaced by any other of the alphabet, and with two neighbours swapped (across the
    // dash too), the code is refused for its check symbol. A word card's code whose batch part
    // is mistyped into a numbers card's is refused for its length where no numbers card's code
    // is as long: it never gives a card either.
    const QString wordBatchEnds = QStringLiteral("BV"); // 80 × batch + 75 mod 32
    const auto placeHolds = [&](bool words, int place) {
        if (words && place == 3)
            return wordBatchEnds;
        return place <= (words ? WordCheckAt : CheckAt) ? Alphabet : Digits;
    };
    const auto passesCheck = [](const QString &typed) {
        const CardCodeReading::Problem problem = readCardCode(typed).problem;
        return problem == CardCodeReading::None || problem > CardCodeReading::WrongCheck;
    };
    const auto refused = [](const QString &typed) {
        const CardCodeReading reading = readCardCode(typed);
        if (reading.code)
            return false;
        if (reading.problem == CardCodeReading::WrongCheck)
            return true;
        return reading.problem == CardCodeReading::TooLong && typed.size() > 8 &&
               kindOf(typed) < 75;
    };
    for (const bool words : {false, true}) {
        const int checkAt = words ? WordCheckAt : CheckAt;
        int singles = 0;
        int swaps = 0;
        for (int digits = 1; digits <= 3; ++digits) {
            const int places = checkAt + 1 + digits;
            for (int place = 0; place < places; ++place)
                for (const QChar original : placeHolds(words, place)) {
                    const QString valid = codeWith(digits, {{place, original}}, words);
                    QVERIFY2(!valid.isEmpty(),
                             qPrintable(QStringLiteral("%1 at %2").arg(original).arg(place)));
                    QCOMPARE(valid.at(place), original);
                    QVERIFY2(passesCheck(valid), qPrintable(valid));
                    for (const QChar other : Alphabet) {
                        if (other == original)
                            continue;
                        QString wrong = valid;
                        wrong[place] = other;
                        ++singles;
                        if (!refused(wrong))
                            QFAIL(qPrintable(valid + " read as " + wrong + ": " +
                                             readCardCode(wrong).message));
                    }
                    if (place + 1 == places)
                        continue;
                    for (const QChar next : placeHolds(words, place + 1)) {
                        if (next == original)
                            continue;
                        QString swapped =
                            codeWith(digits, {{place, original}, {place + 1, next}}, words);
                        QVERIFY2(
                            !swapped.isEmpty(),
                            qPrintable(
                                QStringLiteral("%1%2 at %3").arg(original).arg(next).arg(place)));
                        QVERIFY2(passesCheck(swapped), qPrintable(swapped));
                        std::swap(swapped[place], swapped[place + 1]);
                        ++swaps;
                        if (!refused(swapped))
                            QFAIL(qPrintable("swapped to " + swapped));
                    }
                }
        }
        if (!words) {
            // Each length's places with the symbols they hold, each against 31 others: 4 + 1
            // places of 32 and the digits' places of 10. Each pair of neighbours, every two
            // different symbols: four of 32 by 32 up to the check symbol, the check symbol and
            // the first digit 32 by 10, the digits 10 by 10.
            QCOMPARE(singles, 31 * (3 * 5 * 32 + (1 + 2 + 3) * 10));
            QCOMPARE(swaps, 3 * (4 * 32 * 31 + (32 * 10 - 10)) + (0 + 1 + 2) * 10 * 9);
        } else {
            // A word card's: three batch symbols of 32, the last of 2, two list symbols and the
            // check symbol of 32, the digits of 10. Neighbours: of 32 by 32 but the last batch
            // symbol, which stands by one of 32 either side, 2 by 32; the check symbol by the
            // first digit; the digits among themselves.
            QCOMPARE(singles, 31 * (3 * (6 * 32 + 2) + (1 + 2 + 3) * 10));
            QCOMPARE(swaps,
                     3 * (4 * 32 * 31 + 2 * (2 * 32 - 2) + (32 * 10 - 10)) + (0 + 1 + 2) * 10 * 9);
        }
    }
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

void TestCardCode::wordCardFormat1_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<quint32>("batch");
    QTest::addColumn<quint32>("listMark");
    QTest::addColumn<int>("answers"); // the count of the list's answers
    QTest::addColumn<int>("number");
    QTest::addColumn<QVector<qint32>>("numbers"); // of the answers, in the list's order
    // Word cards as they are printed, for good, as the numbers cards' rows above. (The rows
    // agree with a separate implementation of cards/cardcode.h and CardNumberPool::shuffledFor.)
    QTest::newRow("002B00B-1") << "002B00B-1" << 0U << 0U << 25 << 1
                               << QVector<qint32>{25, 12, 13, 14, 10, 4, 17, 9, 6,  3,  20, 16, 24,
                                                  19, 23, 21, 2,  22, 1, 7,  8, 18, 15, 11, 5};
    QTest::newRow("00KVG18-2") << "00KVG18-2" << 7U << 513U << 40 << 2
                               << QVector<qint32>{32, 23, 40, 26, 12, 31, 24, 18, 15, 9,  30, 1, 39,
                                                  3,  35, 33, 37, 34, 11, 13, 17, 38, 14, 21, 29};
    QTest::newRow("BG3VN5S-12") << "BG3VN5S-12" << 4711U << 677U << 60 << 12
                                << QVector<qint32>{49, 3,  60, 36, 19, 58, 30, 17, 24,
                                                   4,  54, 25, 45, 16, 12, 6,  21, 2,
                                                   27, 37, 51, 10, 32, 9,  52};
    QTest::newRow("BG3VZZK-240") << "BG3VZZK-240" << 4711U << 1023U << 120 << 240
                                 << QVector<qint32>{12,  78, 114, 65, 97, 44, 43, 52, 48,
                                                    107, 41, 5,   47, 83, 57, 49, 39, 59,
                                                    20,  25, 34,  94, 80, 31, 98};
    QTest::newRow("Y4GV2DZ-999") << "Y4GV2DZ-999" << 12345U << 77U << 999 << 999
                                 << QVector<qint32>{187, 904, 267, 697, 830, 148, 118, 783, 552,
                                                    706, 377, 275, 964, 391, 651, 748, 910, 975,
                                                    512, 222, 198, 816, 751, 336, 675};
    QTest::newRow("ZZZB9C1-1") << "ZZZB9C1-1" << 13106U << 300U << 25 << 1
                               << QVector<qint32>{21, 17, 13, 15, 20, 14, 5,  2, 18, 19, 23, 11, 10,
                                                  16, 25, 7,  6,  3,  22, 12, 9, 4,  24, 8,  1};
    QTest::newRow("4YBBZ81-98") << "4YBBZ81-98" << 2026U << 1000U << 300 << 98
                                << QVector<qint32>{39,  83,  298, 64,  36,  16,  297, 176, 92,
                                                   201, 163, 185, 89,  121, 208, 238, 207, 272,
                                                   300, 249, 109, 291, 59,  60,  1};
}

void TestCardCode::wordCardFormat1()
{
    QFETCH(QString, code);
    QFETCH(quint32, batch);
    QFETCH(quint32, listMark);
    QFETCH(int, answers);
    QFETCH(int, number);
    QFETCH(QVector<qint32>, numbers);
    const CardCodeReading reading = readCardCode(code);
    QVERIFY2(reading.code, qPrintable(reading.message));
    QVERIFY(reading.code->words);
    QCOMPARE(reading.code->batch, batch);
    QCOMPARE(reading.code->listMark, listMark);
    QCOMPARE(reading.code->number, number);
    QCOMPARE(reading.code->text(), code);
    CardCode card = *reading.code;
    card.classSize = answers;
    QCOMPARE(CardNumberPool::cardFor(card), numbers);
}

VANTRELL_TEST_MAIN(TestCardCode)
#include "tst_cardcode.moc"
