// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes typed as a card code; a code read is one a card printed carries, with
// a card of its class or its word list; anything else is refused with a message, and never
// gives a card
#include "cards/cardcheck.h"
#include "cards/cardcode.h"
#include "cards/cardnumberpool.h"
#include "fuzz/fuzzcheck.h"
#include "words/wordlist.h"

#include <QSet>
#include <cstdint>

namespace
{

// A list of count answers, "answer 1" for the first.
WordList answers(int count)
{
    WordList list;
    list.title = QStringLiteral("Answers");
    for (int i = 1; i <= count; ++i)
        list.answers.append(
            {QStringLiteral("answer %1").arg(i), {QStringLiteral("clue %1").arg(i)}});
    return list;
}

// A word card's code: checked against a list of its fingerprint, every answer called, it holds
// every pattern; against another list, or in a game of numbers, it is refused.
void checkWordCard(const QString &typed, const CardCode &code, size_t size)
{
    FUZZ_REQUIRE(code.classSize == 0);
    const qint32 count = CardCode::LeastAnswers + qint32(size % 100);
    const WordList list = answers(count);
    CardCode counted = code;
    counted.classSize = count;
    const QVector<qint32> numbers = CardNumberPool::cardFor(counted);
    FUZZ_REQUIRE(numbers.size() == CardNumberPool::CardCells);
    FUZZ_REQUIRE(QSet<qint32>(numbers.cbegin(), numbers.cend()).size() == numbers.size());
    for (const qint32 number : numbers)
        FUZZ_REQUIRE(number >= 1 && number <= count);
    QVector<qint32> calls;
    for (qint32 number = 1; number <= count; ++number)
        calls << number;
    const CardPattern pattern = CardPatterns::fromValue(qint32(size % CardPatternCount));
    const CardCheck check = checkCard(typed, count, pattern, calls, list);
    if (code.listMark == list.fingerprint()) {
        FUZZ_REQUIRE(check.code && check.progress.won && check.numbers == numbers);
        FUZZ_REQUIRE(check.cells.size() == CardNumberPool::CardCells);
    } else {
        FUZZ_REQUIRE(!check.code && check.message.contains(QLatin1String("another word list")));
    }
    const CardCheck numbersGame = checkCard(typed, count, pattern, calls);
    FUZZ_REQUIRE(!numbersGame.code && !numbersGame.message.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                            qsizetype(qMin<size_t>(size, 4096)));
    const CardCodeReading reading = readCardCode(typed);
    if (!reading.code) {
        FUZZ_REQUIRE(reading.problem != CardCodeReading::None);
        FUZZ_REQUIRE(!reading.message.isEmpty());
        // However the game stands, a refused code is never judged.
        const CardCheck check = checkCard(typed, 42, CardPattern::AnyLine, {1, 2, 3});
        FUZZ_REQUIRE(!check.code && check.numbers.isEmpty() && !check.progress.won);
        FUZZ_REQUIRE(check.message == reading.message);
        return 0;
    }
    const CardCode code = *reading.code;
    FUZZ_REQUIRE(reading.problem == CardCodeReading::None && reading.message.isEmpty());
    FUZZ_REQUIRE(code.isValid());
    // The printed code reads back as the same card.
    const QString printed = code.text();
    FUZZ_REQUIRE(printed.size() <= (code.words ? 11 : 9));
    const CardCodeReading again = readCardCode(printed);
    FUZZ_REQUIRE(again.code && *again.code == code);
    if (code.words) {
        checkWordCard(typed, code, size);
        return 0;
    }
    // The card: 25 different numbers of its class.
    const QVector<qint32> numbers = CardNumberPool::cardFor(code);
    FUZZ_REQUIRE(numbers.size() == CardNumberPool::CardCells);
    FUZZ_REQUIRE(QSet<qint32>(numbers.cbegin(), numbers.cend()).size() == numbers.size());
    for (const qint32 number : numbers)
        FUZZ_REQUIRE(number >= 1 && number <= code.classSize);
    // Checked in a game of its class with every number called, it holds every pattern; in a
    // game of another class it is refused.
    QVector<qint32> calls;
    for (qint32 number = 1; number <= code.classSize; ++number)
        calls << number;
    const CardPattern pattern = CardPatterns::fromValue(qint32(size % CardPatternCount));
    const CardCheck check = checkCard(typed, code.classSize, pattern, calls);
    FUZZ_REQUIRE(check.code && check.progress.won && check.numbers == numbers);
    FUZZ_REQUIRE(check.progress.sinceCall >= 1 && check.progress.sinceCall <= code.classSize);
    const CardCheck foreign = checkCard(typed, code.classSize == 42 ? 43 : 42, pattern, calls);
    FUZZ_REQUIRE(!foreign.code && !foreign.message.isEmpty());
    // Nor is a numbers card checked in a game of a word list.
    const CardCheck ofWords = checkCard(typed, 40, pattern, calls, answers(40));
    FUZZ_REQUIRE(!ofWords.code && !ofWords.message.isEmpty());
    return 0;
}
