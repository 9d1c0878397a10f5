// SPDX-License-Identifier: GPL-3.0-or-later
// a called number as the caller's voice is to say it
#include "caller/spokennumber.h"

namespace
{

const char *const Ones[] = {"",        "one",     "two",       "three",    "four",
                            "five",    "six",     "seven",     "eight",    "nine",
                            "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                            "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const Tens[] = {"",      "",      "twenty",  "thirty", "forty",
                            "fifty", "sixty", "seventy", "eighty", "ninety"};

QString belowHundred(qint32 number)
{
    if (number < 20)
        return QLatin1String(Ones[number]);
    QString words = QLatin1String(Tens[number / 10]);
    if (number % 10)
        words += QLatin1Char('-') + QLatin1String(Ones[number % 10]);
    return words;
}

} // namespace

QString spokenNumber(qint32 number, const QLocale &voice)
{
    if (voice.language() != QLocale::English || number < 1 || number > 999)
        return QString::number(number);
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
