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
constexpr int MostNumberDigits = 3;
constexpr int ShortestCode = BatchSymbols + 1 + 1;
constexpr int LongestCode = BatchSymbols + MostNumberDigits + 1;
constexpr quint32 BatchValues = 1U << (5 * BatchSymbols);
static_assert(CardCode::Batches * CardCode::Kinds <= BatchValues);
static_assert(CardCode::HighestClassSize - CardCode::LowestClassSize < qint32(CardCode::Kinds));
constexpr quint64 CardFormat = 1;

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

// The weighted sum of a code's symbols before the check symbol: the batch part's, then the
// number's, which weigh by their place from the right.
quint8 weightedSum(const QVector<int> &values)
{
    const int digits = values.size() - BatchSymbols;
    quint8 sum = 0;
    for (int i = 0; i < values.size(); ++i) {
        const int power = i < BatchSymbols ? 2 * BatchSymbols - 1 - i : values.size() - i;
        sum ^= times(quint8(values[i]), alphaTo(power));
    }
    Q_ASSERT(digits >= 1 && digits <= MostNumberDigits);
    return sum;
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
    return batch < Batches && carriesClassSize(classSize) && number >= 1 && number <= HighestNumber;
}

QString CardCode::batchText() const
{
    if (!isValid())
        return {};
    quint32 value = Kinds * batch + quint32(classSize - LowestClassSize);
    QString text(BatchSymbols, QLatin1Char('0'));
    for (int i = BatchSymbols - 1; i >= 0; --i, value >>= 5)
        text[i] = QLatin1Char(Alphabet[value & 31]);
    return text;
}

QString CardCode::text() const
{
    if (!isValid())
        return {};
    const QString batchPart = batchText();
    const QString digits = QString::number(number);
    return batchPart + cardCodeCheckSymbol(batchPart + digits) + QLatin1Char('-') + digits;
}

quint64 CardCode::shuffleKey() const
{
    // Format, class size, batch and number each in a field of its own: no two cards share a key.
    return CardFormat << 56 | quint64(quint8(classSize)) << 48 | quint64(batch & 0xffffffU) << 16 |
           quint64(quint16(number));
}

QChar cardCodeCheckSymbol(const QString &symbols)
{
    if (symbols.size() < BatchSymbols + 1 || symbols.size() > BatchSymbols + MostNumberDigits)
        return {};
    QVector<int> values;
    for (const QChar c : symbols) {
        const int value = symbolValue(c);
        if (value < 0)
            return {};
        values << value;
    }
    // The check symbol weighs 1: the sum with it is zero when it equals the sum without it.
    return QLatin1Char(Alphabet[weightedSum(values)]);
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
    if (values.size() < ShortestCode)
        return refused(CardCodeReading::TooShort,
                       QCoreApplication::translate(
                           "CardCode",
                           "The code %1 is too short for a card code, which has five "
                           "characters, a dash and the card's number, such as K7M4X-12. "
                           "Look for a character left out.")
                           .arg(shown(typed)));
    if (values.size() > LongestCode)
        return refused(CardCodeReading::TooLong,
                       QCoreApplication::translate(
                           "CardCode",
                           "The code %1 is too long for a card code, which has five "
                           "characters, a dash and the card's number, such as K7M4X-12. "
                           "Look for a character typed twice.")
                           .arg(shown(typed)));

    const QString withoutCheck = symbols.left(BatchSymbols) + symbols.mid(BatchSymbols + 1);
    if (cardCodeCheckSymbol(withoutCheck) != symbols.at(BatchSymbols))
        return refused(CardCodeReading::WrongCheck,
                       QCoreApplication::translate(
                           "CardCode",
                           "The code %1 does not check out: a character is misread or two "
                           "are swapped. Compare it with the card character by character.")
                           .arg(shown(typed)));

    const QString digits = symbols.mid(BatchSymbols + 1);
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
    const quint32 kind = value % CardCode::Kinds;
    CardCode code;
    code.batch = value / CardCode::Kinds;
    code.classSize = CardCode::LowestClassSize + qint32(kind);
    code.number = digits.toInt();
    if (!CardCode::carriesClassSize(code.classSize))
        return refused(CardCodeReading::OtherKind,
                       QCoreApplication::translate(
                           "CardCode", "The code %1 belongs to a kind of card this version of "
                                       "Vantrell does not make, and cannot check.")
                           .arg(shown(typed)));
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
