// SPDX-License-Identifier: GPL-3.0-or-later
// the code printed on every bingo card, from which the card is rebuilt: reading and writing it
#include "cards/cardcode.h"

#include <QCoreApplication>
#include <QVector>
#include <algorithm>

namespace
{

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(sizeof(Alphabet) == 32 + 1);

constexpr int BatchSymbols = 4;
constexpr int ListSymbols = 2;
constexpr int MostNumberDigits = 3;
constexpr int ShortestCode = BatchSymbols + 1 + 1;
constexpr int LongestNumbersCode = BatchSymbols + 1 + MostNumberDigits;
constexpr int ShortestWordCode = BatchSymbols + ListSymbols + 1 + 1;
constexpr int LongestCode = BatchSymbols + ListSymbols + 1 + MostNumberDigits;
// Where the check symbol stands, typed without the dash.
constexpr int NumbersCheckAt = BatchSymbols;
constexpr int WordCheckAt = BatchSymbols + ListSymbols;
constexpr quint32 BatchValues = 1U << (5 * BatchSymbols);
static_assert(CardCode::Batches * CardCode::Kinds <= BatchValues);
static_assert(CardCode::HighestClassSize - CardCode::LowestClassSize < qint32(CardCode::WordKind));
static_assert(CardCode::WordKind < CardCode::Kinds);
static_assert(CardCode::ListMarks == 1U << (5 * ListSymbols));
constexpr quint64 CardFormat = 1;
// In a shuffle key's class size byte: a word card's, a value no class size has.
constexpr quint64 WordCardKey = 0xff;

// The value of a symbol as typed, -1 when no code has it. Crockford's reading: either case, O
// as 0, I and L as 1.
int symbolValue(QChar typed)
{
    const char c = typed.toUpper().toLatin1();
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    for (int value = 0; value < 32; ++value)
        if (c != 0 && Alphabet[value] == c)
            return value;
    return -1;
}

bool isSeparator(QChar c)
{
    return c.isSpace() || c.category() == QChar::Punctuation_Dash;
}

// Multiplication in GF(32) modulo x^5 + x^2 + 1.
quint8 times(quint8 a, quint8 b)
{
    quint8 product = 0;
    for (; b; b >>= 1) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        if (a & 0x20)
            a ^= 0x25;
    }
    return product;
}

quint8 alphaTo(int power)
{
    quint8 value = 1;
    for (int i = 0; i < power; ++i)
        value = times(value, 2);
    return value;
}

// The power of α a symbol weighs at place (from 0, typed without the dash) in a code of
// length symbols (see cards/cardcode.h); the numbers card's check symbol weighs α^0.
int weightPower(int place, int length)
{
    if (place < BatchSymbols)
        return 2 * BatchSymbols - 1 - place;
    if (place == BatchSymbols)
        return 0;
    // The others by their place from the right, as far as the longest numbers card's code
    // reaches: a word card's code of one digit is as long, and its list symbol and check symbol
    // keep those weights, α^3 and α^2, in its longer codes, where the digits after them take
    // weights of their own.
    const int fromRight = length - place;
    if (length <= LongestNumbersCode)
        return fromRight;
    if (place <= WordCheckAt)
        return LongestNumbersCode - place;
    constexpr int WordDigitPowers[MostNumberDigits + 1] = {0, 1, 8, 9};
    return WordDigitPowers[qBound(0, fromRight, MostNumberDigits)];
}

// The weighted sum of a code's symbols, of all of them when it is whole: zero when it checks
// out. Where skip names a place, that symbol is left out, and the sum is what it must weigh.
quint8 weightedSum(const QVector<int> &values, int skip = -1)
{
    quint8 sum = 0;
    for (int i = 0; i < values.size(); ++i)
        if (i != skip)
            sum ^= times(quint8(values[i]), alphaTo(weightPower(i, int(values.size()))));
    return sum;
}

// The kind a batch part's four values give.
quint32 kindOf(const QVector<int> &values)
{
    quint32 value = 0;
    for (int i = 0; i < BatchSymbols; ++i)
        value = value << 5 | quint32(values[i]);
    return value % CardCode::Kinds;
}

// The code as the message shows it: as typed, but no longer than a code could be.
QString shown(const QString &typed)
{
    const QString trimmed = typed.simplified();
    constexpr int Longest = 16;
    return trimmed.size() <= Longest ? trimmed : trimmed.left(Longest - 1) + QChar(0x2026);
}

CardCodeReading refused(CardCodeReading::Problem problem, const QString &message)
{
    CardCodeReading reading;
    reading.problem = problem;
    reading.message = message;
    return reading;
}

} // namespace

bool CardCode::isValid() const
{
    const bool numberInRange = batch < Batches && number >= 1 && number <= HighestNumber;
    if (words)
        return numberInRange && listMark < ListMarks &&
               (classSize == 0 || (classSize >= LeastAnswers && classSize <= MostAnswers));
    return numberInRange && carriesClassSize(classSize);
}

QString CardCode::batchText() const
{
    if (!isValid())
        return {};
    const quint32 kind = words ? WordKind : quint32(classSize - LowestClassSize);
    quint32 value = Kinds * batch + kind;
    QString text(BatchSymbols, QLatin1Char('0'));
    for (int i = BatchSymbols - 1; i >= 0; --i, value >>= 5)
        text[i] = QLatin1Char(Alphabet[value & 31]);
    return text;
}

QString CardCode::text() const
{
    if (!isValid())
        return {};
    QString before = batchText();
    if (words)
        before += QLatin1Char(Alphabet[listMark >> 5 & 31]) +
                  QString(QLatin1Char(Alphabet[listMark & 31]));
    const QString digits = QString::number(number);
    return before + cardCodeCheckSymbol(before + digits) + QLatin1Char('-') + digits;
}

quint64 CardCode::shuffleKey() const
{
    // Format, class size, batch and number each in a field of its own: no two cards share a key.
    // A word card's class size byte is one no class has, and its count of answers stands above
    // the batch, which takes 14 of its field's 32 bits.
    if (words)
        return CardFormat << 56 | WordCardKey << 48 | quint64(quint16(classSize)) << 32 |
               quint64(batch & 0xffffU) << 16 | quint64(quint16(number));
    return CardFormat << 56 | quint64(quint8(classSize)) << 48 | quint64(batch & 0xffffffU) << 16 |
           quint64(quint16(number));
}

QChar cardCodeCheckSymbol(const QString &symbols)
{
    QVector<int> values;
    for (const QChar c : symbols) {
        const int value = symbolValue(c);
        if (value < 0)
            return {};
        values << value;
    }
    if (values.size() < BatchSymbols)
        return {};
    // A kind this version does not make checks as a numbers card does.
    const bool words = kindOf(values) == CardCode::WordKind;
    const int before = words ? BatchSymbols + ListSymbols : BatchSymbols;
    if (values.size() < before + 1 || values.size() > before + MostNumberDigits)
        return {};
    const int checkAt = words ? WordCheckAt : NumbersCheckAt;
    values.insert(checkAt, 0);
    // The sum with the check symbol is zero when the check symbol times its weight equals the
    // sum without it.
    const int power = weightPower(checkAt, int(values.size()));
    return QLatin1Char(Alphabet[times(weightedSum(values, checkAt), alphaTo((31 - power) % 31))]);
}

CardCodeReading readCardCode(const QString &typed)
{
    QVector<int> values;
    QString symbols;
    for (qsizetype at = 0; at < typed.size(); ++at) {
        const QChar c = typed.at(at);
        if (isSeparator(c))
            continue;
        const int value = symbolValue(c);
        // A character beyond the first 65536 comes in two halves: the message shows it whole.
        const QString character =
            c.isHighSurrogate() && at + 1 < typed.size() ? typed.mid(at, 2) : QString(c);
        if (value < 0)
            return refused(CardCodeReading::UnknownCharacter,
                           QCoreApplication::translate(
                               "CardCode",
                               "\"%1\" is not part of any card code: a code has digits and "
                               "the letters A to Z except U. Compare the code %2 with the "
                               "card.")
                               .arg(character, shown(typed)));
        values << value;
        symbols += QLatin1Char(Alphabet[value]);
    }
    if (values.isEmpty())
        return refused(CardCodeReading::Empty,
                       QCoreApplication::translate(
                           "CardCode",
                           "Type the code printed at the top right of the card, such as "
                           "K7M4X-12."));
    // A batch part says which kind of card, and so how long, the code is.
    const bool words = values.size() >= BatchSymbols && kindOf(values) == CardCode::WordKind;
    const auto tooShort = [&] {
        return refused(
            CardCodeReading::TooShort,
            words ? QCoreApplication::translate(
                        "CardCode",
                        "The code %1 is too short for a word card's code, which has seven "
                        "characters, a dash and the card's number. Look for a character left "
                        "out.")
                        .arg(shown(typed))
                  : QCoreApplication::translate(
                        "CardCode", "The code %1 is too short for a card code, which has five "
                                    "characters, a dash and the card's number, such as K7M4X-12. "
                                    "Look for a character left out.")
                        .arg(shown(typed)));
    };
    const auto tooLong = [&] {
        return refused(
            CardCodeReading::TooLong,
            words ? QCoreApplication::translate(
                        "CardCode",
                        "The code %1 is too long for a word card's code, which has seven "
                        "characters, a dash and the card's number. Look for a character typed "
                        "twice.")
                        .arg(shown(typed))
                  : QCoreApplication::translate(
                        "CardCode", "The code %1 is too long for a card code, which has five "
                                    "characters, a dash and the card's number, such as K7M4X-12. "
                                    "Look for a character typed twice.")
                        .arg(shown(typed)));
    };
    if (values.size() < ShortestCode)
        return tooShort();
    if (values.size() > LongestCode)
        return tooLong();
    const quint32 kind = kindOf(values);
    // Longer than any numbers card's code: its batch part mistyped, or a character typed twice.
    if (kind < CardCode::WordKind && values.size() > LongestNumbersCode)
        return tooLong();

    if (weightedSum(values) != 0)
        return refused(CardCodeReading::WrongCheck,
                       QCoreApplication::translate(
                           "CardCode",
                           "The code %1 does not check out: a character is misread or two "
                           "are swapped. Compare it with the card character by character.")
                           .arg(shown(typed)));

    if (kind > CardCode::WordKind)
        return refused(CardCodeReading::OtherKind,
                       QCoreApplication::translate(
                           "CardCode", "The code %1 belongs to a kind of card this version of "
                                       "Vantrell does not make, and cannot check.")
                           .arg(shown(typed)));
    if (words && values.size() < ShortestWordCode)
        return tooShort();

    const QString digits = symbols.mid((words ? WordCheckAt : NumbersCheckAt) + 1);
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!std::all_of(digits.cbegin(), digits.cend(), isDigit))
        return refused(CardCodeReading::NotANumber,
                       QCoreApplication::translate(
                           "CardCode", "The code %1 is no card's code: after its dash comes the "
                                       "card's number, in digits. Compare it with the card.")
                           .arg(shown(typed)));

    quint32 value = 0;
    for (int i = 0; i < BatchSymbols; ++i)
        value = value << 5 | quint32(values[i]);
    CardCode code;
    code.batch = value / CardCode::Kinds;
    code.number = digits.toInt();
    if (words) {
        code.words = true;
        code.listMark = quint32(values[BatchSymbols]) << 5 | quint32(values[BatchSymbols + 1]);
    } else {
        code.classSize = CardCode::LowestClassSize + qint32(kind);
    }
    if (!code.isValid())
        return refused(CardCodeReading::NoSuchCard,
                       QCoreApplication::translate(
                           "CardCode",
                           "The code %1 names no card Vantrell prints. Compare it with the "
                           "card character by character.")
                           .arg(shown(typed)));

    CardCodeReading reading;
    reading.problem = CardCodeReading::None;
    reading.code = code;
    return reading;
}
