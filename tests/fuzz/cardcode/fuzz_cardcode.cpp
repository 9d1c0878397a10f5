// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz target: any bytes typed as a card code; a code read is one a card printed carries, with
// a card of its class; anything else is refused with a message, and never gives a card
#include "cards/cardcheck.h"
#include "cards/cardcode.h"
#include "cards/cardnumberpool.h"
#include "fuzz/fuzzcheck.h"

#include <QSet>
#include <cstdint>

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
    FUZZ_REQUIRE(printed.size() <= 9);
    const CardCodeReading again = readCardCode(printed);
    FUZZ_REQUIRE(again.code && *again.code == code);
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
    return 0;
}
