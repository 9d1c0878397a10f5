// SPDX-License-Identifier: GPL-3.0-or-later
// a called number as the caller's voice is to say it
#include "caller/spokennumber.h"

namespace
{

// Turns a number into the words a voice is to say, or into digits where it has no words for the
// language. spokenNumber checks the range and picks the language; english and german then split
// off the hundreds and put the rest together from the tables of words. Both rely on that range
// check, since they index the tables without testing.
const char *const Ones[] = {"",        "one",     "two",       "three",    "four",
                            "five",    "six",     "seven",     "eight",    "nine",
                            "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                            "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay empty because numbers below twenty come whole from
// the table above.
const char *const Tens[] = {"",      "",      "twenty",  "thirty", "forty",
                            "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes 0 to 99; 0 would give an empty text, so the caller leaves out a rest of zero.
QString belowHundred(qint32 number)
{
    if (number < 20)
        return QLatin1String(Ones[number]);
    QString words = QLatin1String(Tens[number / 10]);
    if (number % 10)
        words += QLatin1Char('-') + QLatin1String(Ones[number % 10]);
    return words;
}

QString english(qint32 number, const QLocale &voice)
{
    if (number < 100)
        return belowHundred(number);
    QString words = QLatin1String(Ones[number / 100]) + QLatin1String(" hundred");
    if (number % 100) {
        words += voice.territory() == QLocale::UnitedStates ? QLatin1String(" ")
                                                            : QLatin1String(" and ");
        words += belowHundred(number % 100);
    }
    return words;
}

// German writes a number below a million as one word, the ones before the tens ("zwei-und-
// vierzig"); one is "eins" standing last ("einundzwanzig", "hunderteins"), "ein" before.
const char *const GermanOnes[] = {"",         "eins",     "zwei",     "drei",     "vier",
                                  "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                  "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                  "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char *const GermanTens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                  "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// number must be 1 to 19. last tells whether the word ends the number, which matters for one
// alone.
QString germanOnes(qint32 number, bool last)
{
    return number == 1 && !last ? QStringLiteral("ein") : QString::fromUtf8(GermanOnes[number]);
}

// For 342 the parts are "drei", "hundert", "zwei", "und" and "vierzig", joined without spaces.
QString german(qint32 number, const QLocale &voice)
{
    // A round hundred is said "hundert", as people count, not "einhundert".
    QString words;
    if (number >= 200)
        words = germanOnes(number / 100, false);
    if (number >= 100)
        words += QStringLiteral("hundert");
    const qint32 rest = number % 100;
    if (rest > 0 && rest < 20)
        words += germanOnes(rest, true);
    else if (rest >= 20) {
        if (rest % 10)
            words += germanOnes(rest % 10, false) + QStringLiteral("und");
        // The words hold umlauts and ß, so they are read as UTF-8; as Latin-1 each such letter
        // would come out as two wrong ones.
        words += QString::fromUtf8(GermanTens[rest / 10]);
    }
    // Swiss spelling has no ß.
    if (voice.territory() == QLocale::Switzerland || voice.territory() == QLocale::Liechtenstein)
        words.replace(QChar(0x00DF), QStringLiteral("ss"));
    return words;
}

} // namespace

QString spokenNumber(qint32 number, const QLocale &voice)
{
    // Keeps number / 100 at 9 or less, within the tables of ones; zero and negative numbers go out
    // as digits too.
    if (number < 1 || number > 999)
        return QString::number(number);
    switch (voice.language()) {
    case QLocale::English:
        return english(number, voice);
    case QLocale::German:
        return german(number, voice);
    default:
        return QString::number(number);
    }
}
